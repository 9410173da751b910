// Starting programs and loading libraries.
#include <gtest/gtest.h>

#include <cmath>

#include "plat/system.h"

namespace {

// Starts real programs and loads a real library, and checks both success and failure. StartProgram
// gives a process id, which WaitProgram turns into the exit status; a library's function is found
// by name and called through a cast pointer.
TEST(ProgramTest, StartsAProgramAndGivesItsExitStatus) {
  struct Case {
    std::vector<std::string> argv;
    // For sh -c the first word after the command becomes $0, so $# counts just the two that follow
    // and the status is 2.
    int status;
  } cases[] = {
      {{"/bin/true"}, 0},
      {{"/bin/false"}, 1},
      // Arguments reach the program one by one, with no shell between.
      {{"/bin/sh", "-c", "exit $#", "noll", "ett; exit 9", "tv\xC3\xA5"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argv[0]);
    int pid = plat::StartProgram(c.argv);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(plat::WaitProgram(pid), c.status);
  }
}

TEST(ProgramTest, AMissingOrNonExecutableProgramGivesMinusOne) {
  EXPECT_EQ(plat::StartProgram({"/finns/inte/program"}), -1);
  EXPECT_EQ(plat::StartProgram({"/etc/passwd"}), -1);
  // With no program name there is nothing to start.
  EXPECT_EQ(plat::StartProgram({}), -1);
  EXPECT_EQ(plat::WaitProgram(-1), -1);
}

TEST(LibraryTest, LoadsALibraryAndFindsItsFunctions) {
  plat::Library math = plat::LoadLibrary(u"libm.so.6");
  ASSERT_NE(math, nullptr);
  auto cosine = reinterpret_cast<double (*)(double)>(plat::GetProcAddress(math, "cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(plat::GetProcAddress(math, "finns_inte"), nullptr);
  plat::FreeLibrary(math);
  EXPECT_EQ(plat::LoadLibrary(u"libfinnsinte.so"), nullptr);
}

}  // namespace

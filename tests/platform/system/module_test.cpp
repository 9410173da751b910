// Module instances and their file names.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>

#include "plat/system.h"
#include "plat/text.h"

namespace {

// Checks that an address leads to the module that contains it, and a module to its canonical path.
// This function serves by its address alone, which lies in the test program; cos from libm gives
// an address outside it.
int functionOfTheProgram() { return 1; }

TEST(ModuleTest, TheProgramIsItsOwnModuleWithItsCanonicalPath) {
  plat::Instance program = plat::ProgramInstance();
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(plat::ModuleOf(reinterpret_cast<const void*>(&functionOfTheProgram)), program);

  char exe[PATH_MAX];
  ASSERT_NE(realpath("/proc/self/exe", exe), nullptr);
  // Null stands for the program itself, so both calls must give the same path.
  EXPECT_EQ(plat::GetModuleFileName(nullptr), plat::FromUtf8(exe));
  EXPECT_EQ(plat::GetModuleFileName(program), plat::FromUtf8(exe));
  // Holds only as long as the test program is built under this name.
  EXPECT_TRUE(plat::GetModuleFileName(program).ends_with(u"/system_tests"));
}

TEST(ModuleTest, ALibraryFunctionBelongsToTheLibrary) {
  plat::Library math = plat::LoadLibrary(u"libm.so.6");
  ASSERT_NE(math, nullptr);
  plat::Instance module = plat::ModuleOf(plat::GetProcAddress(math, "cos"));
  ASSERT_NE(module, nullptr);
  EXPECT_NE(module, plat::ProgramInstance());
  std::u16string name = plat::GetModuleFileName(module);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(name[0], u'/');
  EXPECT_NE(name.find(u"libm"), std::u16string::npos);
  char resolved[PATH_MAX];
  // realpath leaves a canonical path as it is, so an equal result shows that no link remains in
  // the name.
  EXPECT_NE(realpath(plat::ToUtf8(name).c_str(), resolved), nullptr);
  EXPECT_EQ(plat::FromUtf8(resolved), name) << "not canonical";
  plat::FreeLibrary(math);
}

}  // namespace

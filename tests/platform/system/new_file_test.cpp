// Files put in place whole: a writer killed half-way leaves nothing, on file
// systems with unnamed files and without; many writers of one target at once
// never meet.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "plat/system.h"
#include "plat/text.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

using plat::NewFile;

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

class NewFileTest : public WindowsDirTest, public ::testing::WithParamInterface<bool> {
 protected:
  NewFileTest() { plat::useUnnamedFiles = GetParam(); }
  ~NewFileTest() override { plat::useUnnamedFiles = true; }
};

TEST_P(NewFileTest, TheTargetIsTheOldFileUntilTheNewOneIsWhole) {
  const std::u16string target = windowsDir.write("mål.ini", "gammal\n");
  {
    NewFile file(plat::ToUtf8(target), 0644);
    ASSERT_TRUE(file.isOpen());
    ASSERT_TRUE(file.file().write("ny\n", 3));
    EXPECT_EQ(ReadBytes(target), "gammal\n");
  }  // dropped: the old file stays, nothing else
  EXPECT_EQ(ReadBytes(target), "gammal\n");
  EXPECT_EQ(Names(windowsDir.path()), std::set<std::string>{"mål.ini"});

  NewFile file(plat::ToUtf8(target), 0640);
  ASSERT_TRUE(file.file().write("ny\n", 3));
  EXPECT_FALSE(file.putInPlaceNew()) << "a name that exists is never taken";
  NewFile again(plat::ToUtf8(target), 0640);
  ASSERT_TRUE(again.file().write("ny\n", 3));
  ASSERT_TRUE(again.putInPlace());
  EXPECT_EQ(ReadBytes(target), "ny\n");
  EXPECT_EQ(std::filesystem::status(plat::ToUtf8(target)).permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0640 & ~022));
  EXPECT_EQ(Names(windowsDir.path()), std::set<std::string>{"mål.ini"});
}

// Of two writers killed half-way, the one without a name leaves nothing and
// the one under a hidden name leaves its file (as a writer killed while it
// names its unnamed file would), which the next writer removes whichever way
// it writes.
TEST_P(NewFileTest, WritersKilledHalfWayLeaveNothingOnceTheNextHasWritten) {
  const std::u16string target = windowsDir.write("jobb.prn", "förra\n");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t children[2];
  for (int writer = 0; writer < 2; ++writer) {
    children[writer] = fork();
    ASSERT_GE(children[writer], 0);
    if (children[writer] == 0) {
      plat::useUnnamedFiles = writer == 0;
      NewFile file(plat::ToUtf8(target), 0600);
      if (file.isOpen() && file.file().write("hemlig halva", 12)) (void)!write(ready[1], "x", 1);
      pause();
      _exit(0);
    }
  }
  char started[2] = {};
  ASSERT_EQ(read(ready[0], started, 1) + read(ready[0], started + 1, 1), 2) << "a writer did not start";
  for (pid_t child : children) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  close(ready[0]);
  close(ready[1]);

  NewFile next(plat::ToUtf8(target), 0600);
  ASSERT_TRUE(next.file().write("nästa\n", 7));
  ASSERT_TRUE(next.putInPlace(true));
  EXPECT_EQ(ReadBytes(target), "nästa\n");
  EXPECT_EQ(Names(windowsDir.path()), std::set<std::string>{"jobb.prn"});
}

TEST_P(NewFileTest, ManyWritersOfOneTargetAtOnceAllSucceed) {
  const std::u16string target = windowsDir.wideFile("PLOVPRN.INI");
  constexpr int Writers = 50;
  pid_t children[Writers];
  for (pid_t& child : children) {
    child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Half of them swap theirs with the last one, half rename over it.
      const bool swap = (&child - children) % 2 == 1;
      NewFile file(plat::ToUtf8(target), 0644);
      _exit(file.file().write("Name=x\n", 7) && file.putInPlace(swap) ? 0 : 1);
    }
  }
  int failed = 0;
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(ReadBytes(target), "Name=x\n");
  EXPECT_EQ(Names(windowsDir.path()), std::set<std::string>{"PLOVPRN.INI"});
}

INSTANTIATE_TEST_SUITE_P(FileSystems, NewFileTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Unnamed" : "HiddenNames"; });

}  // namespace

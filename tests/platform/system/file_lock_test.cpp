// Exclusive opens: refused at once while another open, in any process, holds the file.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "plat/system.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

using plat::File;
using plat::FileAccess;
using plat::FileCreate;
using plat::FileShare;

constexpr int kWaitMs = 10000;

// One byte from fd within the bound; false on timeout or end.
bool receive(int fd) {
  pollfd p{fd, POLLIN, 0};
  char byte = 0;
  return poll(&p, 1, kWaitMs) == 1 && read(fd, &byte, 1) == 1;
}

using FileLockTest = WindowsDirTest;

TEST_F(FileLockTest, ExclusiveOpenHeldByAnotherProcessFailsAtOnceUntilReleased) {
  // A non-ASCII name: paths reach the file system as UTF-8.
  const std::string fileName = "l\xC3\xA5s.dat";
  const std::u16string name = windowsDir.wideFile(fileName);
  windowsDir.write(fileName, "innehåll");
  int locked[2], release[2];
  ASSERT_EQ(pipe(locked), 0);
  ASSERT_EQ(pipe(release), 0);

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    File held = File::open(name, FileAccess::ReadWrite, FileShare::Exclusive, FileCreate::OpenExisting);
    if (!held) _exit(2);
    (void)!write(locked[1], "x", 1);
    // Gives the lock up by itself after the bound, so the parent never hangs.
    receive(release[0]);
    held.close();
    _exit(0);
  }
  ASSERT_TRUE(receive(locked[0])) << "the child did not take the lock";

  // The child's bounded hold makes a waiting open return late and succeed,
  // so a lock taken with waiting shows here as a failure, not a hang.
  // Each handle is dropped at once, so a wrongly granted one cannot block the next.
  EXPECT_FALSE(File::open(name, FileAccess::ReadWrite, FileShare::Exclusive, FileCreate::OpenExisting).isOpen());
  EXPECT_FALSE(File::open(name, FileAccess::Write, FileShare::Exclusive, FileCreate::CreateAlways).isOpen());
  EXPECT_EQ(ReadBytes(windowsDir.file(fileName)), "innehåll") << "a refused CreateAlways emptied the file";
  EXPECT_TRUE(File::open(name, FileAccess::Read, FileShare::Shared, FileCreate::OpenExisting).isOpen());

  ASSERT_EQ(write(release[1], "x", 1), 1);
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {locked[0], locked[1], release[0], release[1]}) close(fd);

  EXPECT_TRUE(File::open(name, FileAccess::ReadWrite, FileShare::Exclusive, FileCreate::OpenExisting).isOpen());
}

// Runs body in a child process and gives its exit status, or -1 when it has
// not ended within the bound (it is then killed).
int exitStatusInChild(const std::function<int()>& body) {
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) _exit(body());
  int status = 0;
  for (int waitedMs = 0; waitedMs < kWaitMs; waitedMs += 10) {
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    usleep(10000);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

TEST_F(FileLockTest, SecondExclusiveOpenInTheSameProcessIsRefused) {
  const std::u16string name = windowsDir.wideFile("en.dat");
  windowsDir.write("en.dat", "x");
  // In a child, as a lock taken with waiting would wait for its own process.
  int status = exitStatusInChild([&] {
    File first = File::open(name, FileAccess::ReadWrite, FileShare::Exclusive, FileCreate::OpenExisting);
    if (!first) return 2;
    File second = File::open(name, FileAccess::Read, FileShare::Exclusive, FileCreate::OpenExisting);
    if (second) return 1;
    first.close();
    return File::open(name, FileAccess::Read, FileShare::Exclusive, FileCreate::OpenExisting) ? 0 : 3;
  });
  EXPECT_EQ(status, 0) << "1: the second open was granted, 2 and 3: an open failed, -1: it hung";
}

TEST_F(FileLockTest, AWaitingOpenOutwaitsABriefHoldAndTellsInUseFromMissing) {
  const std::u16string name = windowsDir.write("TFD.INI", "bok\n");
  int locked[2];
  ASSERT_EQ(pipe(locked), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    File held = File::open(name, FileAccess::ReadWrite, FileShare::Exclusive, FileCreate::OpenExisting);
    if (!held) _exit(2);
    (void)!write(locked[1], "x", 1);
    usleep(300 * 1000);
    _exit(0);
  }
  ASSERT_TRUE(receive(locked[0])) << "the child did not take the lock";
  const File refused = File::open(name, FileAccess::ReadWrite, FileShare::Exclusive, FileCreate::OpenExisting);
  EXPECT_EQ(refused.failure(), plat::FileFailure::InUse);
  const File waited = File::openWaiting(name, FileAccess::ReadWrite, FileCreate::OpenExisting, kWaitMs);
  EXPECT_TRUE(waited.isOpen()) << "the wait did not outlast a hold of 0.3 s";
  waitpid(child, nullptr, 0);
  for (int fd : locked) close(fd);

  const File missing =
      File::openWaiting(windowsDir.wideFile("saknas.ini"), FileAccess::ReadWrite, FileCreate::OpenExisting, kWaitMs);
  EXPECT_EQ(missing.failure(), plat::FileFailure::NotFound);
}

}  // namespace

// The desktop across processes: a caller program of its own takes this
// process's dialog as the foreground window, disables and enables it and
// posts its command; requests from another user are refused; an unsafe or
// missing desktop, and a dead foreground process, mean no foreground window.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "desktop_services.h"
#include "plat/agent.h"
#include "plat/desktop.h"
#include "plat/screen.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/window.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::Wnd;

// Checks how one process finds and commands another's dialog through a desktop directory with a
// foreground record, and through a socket that takes one-line requests. The fixture points
// PLOV_DESKTOP at a fresh scratch directory, and CallerProc notes in a Seen what the dialog
// receives. Several tests fork or start a peer that waits for a reply, so this process has to keep
// serving until the peer is done and may collect its exit status only then. Peers report their
// verdict as that exit status.
enum : int { kRecipientDialog = 400, kPhonebookDialog = 401 };

// What the caller dialog saw.
struct Seen {
  std::vector<int> enables;   // WM_ENABLE, in order
  std::vector<int> commands;  // WM_COMMAND ids
  bool enabledAtCommand = false;
};

// The record's address comes only with WM_INITDIALOG, so a static pointer carries it over to later
// messages. Messages that arrive before the first WM_INITDIALOG are answered with 0.
plat::LResult CallerProc(Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  static Seen* seen = nullptr;
  if (msg == plat::WM_INITDIALOG) seen = reinterpret_cast<Seen*>(lParam);
  if (!seen) return 0;
  if (msg == plat::WM_ENABLE) seen->enables.push_back(static_cast<int>(wParam));
  // Ids up to IDNO belong to the standard buttons. Only higher ones, such as 1022 and 1028, count
  // as the caller's command and end the dialog.
  if (msg == plat::WM_COMMAND && plat::LoWord(wParam) > plat::IDNO) {
    seen->commands.push_back(plat::LoWord(wParam));
    // Read before EndDialog, while the state the command met is still there.
    seen->enabledAtCommand = plat::IsWindowEnabled(dialog);
    plat::EndDialog(dialog, plat::IDOK);
    return 1;
  }
  return msg == plat::WM_INITDIALOG;
}

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.made());
    root = scratch.path();
    useDesktop(root / "desktop", 0700);
    plat::TheJournal().clear();
  }
  void TearDown() override {
    // Tests register agents that live in their own bodies, so the registration must not carry over
    // into the next test.
    plat::SetUserAgent(nullptr);
    unsetenv("PLOV_DESKTOP");
  }
  void useDesktop(const fs::path& dir, mode_t mode) {
    fs::create_directories(dir);
    // create_directories leaves an existing directory's mode alone and is subject to the umask for
    // a new one; chmod sets exactly the mode asked for.
    chmod(dir.c_str(), mode);
    setenv("PLOV_DESKTOP", dir.c_str(), 1);
    desktop = dir;
  }
  // One line of process id and window: writeRecord(4711, 77) gives "4711 77".
  void writeRecord(int pid, Wnd wnd) { std::ofstream(desktop / "foreground") << pid << ' ' << wnd << '\n'; }
  ScratchFolder scratch{"plov-desktop-test"};
  fs::path root, desktop;
};

TEST_F(DesktopTest, CallerInAnotherProcessDisablesEnablesAndPostsItsCommand) {
  struct Case {
    int dialog;
    int command;  // 1028 when the caller has the recipient list 1008
  };
  for (Case c : {Case{kRecipientDialog, 1028}, Case{kPhonebookDialog, 1022}}) {
    SCOPED_TRACE(c.dialog);
    Seen seen;
    int pid = -1;
    plat::StepUser user;
    user.onDialog(c.dialog,
                  [&](Wnd dialog) {
                    // This step runs inside DialogBoxParam with the dialog up, so the caller
                    // program is started while there is a foreground window for it to find.
                    ASSERT_EQ(plat::GetForegroundWindow(), dialog);
                    pid = plat::StartProgram({DESKTOP_CALLER});
                    ASSERT_GT(pid, 0);
                  })
        .waitForMessage(20000);
    plat::SetUserAgent(&user);
    plat::LResult result = plat::DialogBoxParam(plat::ProgramInstance(), c.dialog, plat::NoWnd, &CallerProc,
                                                reinterpret_cast<plat::LParam>(&seen));
    // An assertion that fails in the step returns from the lambda alone. Here pid is still -1 if
    // the step never ran, so the test stops before waiting for a program that was not started.
    ASSERT_GT(pid, 0);
    // Status 0 also says that the caller's own checks held; it gives 2 when it finds no window and
    // 4 when a step fails.
    EXPECT_EQ(plat::WaitProgram(pid), 0);
    EXPECT_EQ(result, plat::IDOK);
    EXPECT_TRUE(user.failures().empty()) << user.failures().front();
    // One disable (0) and then one enable (1), with nothing repeated.
    EXPECT_EQ(seen.enables, (std::vector<int>{0, 1}));
    EXPECT_EQ(seen.commands, std::vector<int>{c.command});
    EXPECT_TRUE(seen.enabledAtCommand);
  }
}

TEST_F(DesktopTest, WaitWithoutAPostFailsAfterItsTimeout) {
  plat::StepUser user;
  user.waitForMessage(50);
  plat::SetUserAgent(&user);
  Seen seen;
  // The failed wait ends the dialog with -1, which CallerProc never passes to EndDialog, so it
  // cannot be confused with a command that arrived.
  EXPECT_EQ(plat::DialogBoxParam(plat::ProgramInstance(), kPhonebookDialog, plat::NoWnd, &CallerProc,
                                 reinterpret_cast<plat::LParam>(&seen)),
            -1);
  ASSERT_FALSE(user.failures().empty());
  EXPECT_NE(user.failures().front().find("step 1"), std::string::npos) << user.failures().front();
  EXPECT_NE(user.failures().front().find("no message was posted"), std::string::npos);
}

TEST_F(DesktopTest, ScriptWaitLine) {
  // Zero, a number that is too large and a word must each be refused while the text is parsed,
  // before a dialog is opened.
  for (const char* bad : {"wait 0", "wait 3601", "wait soon"})
    EXPECT_THROW(plat::ScriptUser::fromText(bad, "t.txt"), plat::UserError) << bad;
  EXPECT_EXIT(
      {
        auto script = plat::ScriptUser::fromText("# nothing comes\nwait 1\n", "t.txt");
        plat::SetUserAgent(script.get());
        Seen seen;
        plat::DialogBoxParam(plat::ProgramInstance(), kPhonebookDialog, plat::NoWnd, &CallerProc,
                             reinterpret_cast<plat::LParam>(&seen));
      },
      ::testing::ExitedWithCode(3), "t.txt line 2.*no message was posted");
}

TEST_F(DesktopTest, NoForegroundWindowWithoutAUsableRecord) {
  pid_t dead = fork();
  if (dead == 0) _exit(0);
  ASSERT_GT(dead, 0);
  // Reaping the child matters: until then it remains as a zombie and its process id still exists.
  waitpid(dead, nullptr, 0);
  struct Case {
    const char* what;
    int pid;  // 0: no record at all
  };
  for (Case c :
       {Case{"no record", 0}, Case{"a dead process", dead}, Case{"this process's own closed window", getpid()}}) {
    SCOPED_TRACE(c.what);
    // Removed each round, so the "no record" case finds none and no case sees the record of the
    // one before.
    fs::remove(desktop / "foreground");
    if (c.pid) writeRecord(c.pid, 77);
    EXPECT_EQ(plat::GetForegroundWindow(), plat::NoWnd);
  }
}

TEST_F(DesktopTest, UnsafeDirectoryIsNoDesktop) {
  EXPECT_EQ(plat::DesktopDirectory(), desktop.string());
  useDesktop(root / "open", 0755);
  EXPECT_EQ(plat::DesktopDirectory(), "");
  // The parent process is alive, so the record is not turned down for naming a dead process; the
  // directory's mode has to be the cause.
  writeRecord(getppid(), 1);
  EXPECT_EQ(plat::GetForegroundWindow(), plat::NoWnd);
  // The user's own directory only; root may hand it to another user to see.
  useDesktop(root / "foreign", 0700);
  // Only root can give the directory away, so for other users this case is passed over.
  if (geteuid() == 0 && chown(desktop.c_str(), 65534, 65534) == 0) {
    EXPECT_EQ(plat::DesktopDirectory(), "");
  }
  // Missing: made, with mode 0700.
  setenv("PLOV_DESKTOP", (root / "new").c_str(), 1);
  // The variable is set directly because useDesktop would create the directory, and here
  // DesktopDirectory has to do that.
  EXPECT_EQ(plat::DesktopDirectory(), (root / "new").string());
  EXPECT_EQ(fs::status(root / "new").permissions(), fs::perms::owner_all);
}

// A listening socket that another user can reach (the desktop itself cannot be).
int ListenOpenly(const fs::path& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copying at most one byte less than the field holds, into a zeroed address, keeps the path
  // terminated.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) return -1;
  // Connecting needs write permission on the socket file, which the umask may have taken away at
  // bind.
  chmod(path.c_str(), 0777);
  return fd;
}

// Connects, sends the request and reads the reply line; "" on failure.
std::string Ask(const fs::path& path, const std::string& request) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  std::string reply;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') reply += c;
  }
  close(fd);
  return reply;
}

// Accepts one connection within a bound and serves it.
bool ServeOne(int listener) {
  pollfd waiting{listener, POLLIN, 0};
  // Bounds the wait to ten seconds, so a peer that never connects fails the test and does not hang
  // it in accept.
  if (poll(&waiting, 1, 10000) != 1) return false;
  int connection = accept(listener, nullptr, nullptr);
  if (connection < 0) return false;
  std::string request;
  // A request may arrive in pieces. Each time ReadRequest reports false, the loop waits up to ten
  // seconds for more data and tries again with the same string.
  for (pollfd data{connection, POLLIN, 0}; !plat::detail::ReadRequest(connection, request);)
    if (poll(&data, 1, 10000) != 1) return false;
  plat::detail::AnswerConnection(connection, request);
  return true;
}

TEST_F(DesktopTest, RequestOfAnotherUserIsRefused) {
  Wnd dialog = plat::CreateDialogParam(plat::ProgramInstance(), kRecipientDialog, plat::NoWnd, nullptr, 0);
  ASSERT_NE(dialog, plat::NoWnd);
  fs::path open = root / "open";
  fs::create_directories(open);
  chmod(open.c_str(), 0755);
  // The other user must be able to pass through the folders above the socket too, so the scratch
  // root is opened as well.
  chmod(root.c_str(), 0755);
  fs::path path = open / "peer.sock";
  int listener = ListenOpenly(path);
  ASSERT_GE(listener, 0);
  const std::string request = "enable " + std::to_string(dialog) + " 0\n";

  pid_t other = fork();
  if (other == 0) {
    // The group goes first, since setgid is no longer permitted once setuid has given up root.
    // Status 77 means the switch failed and is kept apart from 1, a wrong reply.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
    // _exit keeps the forked child from running the test program's exit handlers and from flushing
    // its copied output buffers.
    _exit(Ask(path, request) == "refused" ? 0 : 1);
  }
  ASSERT_GT(other, 0);
  // Served before waitpid, because the child exits only after its reply. If it left with 77 nobody
  // connects, and ServeOne gives up at its time limit.
  bool served = ServeOne(listener);
  int status = 0;
  waitpid(other, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
    close(listener);
    GTEST_SKIP() << "cannot run a peer as another user";
  }
  EXPECT_TRUE(served);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other user was not refused";
  // The refusal must also have left the dialog as it was; the reply alone would not show that.
  EXPECT_TRUE(plat::IsWindowEnabled(dialog));

  // The same request from this user is carried out.
  pid_t same = fork();
  if (same == 0) _exit(Ask(path, request) == "ok" ? 0 : 1);
  EXPECT_TRUE(ServeOne(listener));
  waitpid(same, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(plat::IsWindowEnabled(dialog));
  close(listener);
  plat::DestroyWindow(dialog);
}

TEST_F(DesktopTest, IdleConnectionsDelayNoOtherRequest) {
  Wnd dialog = plat::CreateDialogParam(plat::ProgramInstance(), kRecipientDialog, plat::NoWnd, nullptr, 0);
  ASSERT_NE(dialog, plat::NoWnd);
  const fs::path socketPath = plat::detail::DesktopSocketPath(desktop.string(), getpid());
  ASSERT_GE(plat::DesktopSocket(), 0);
  // Ten peers that connect and never say a word, each of which once held
  // the loop for a second: together longer than a request waits for its reply.
  std::vector<int> idle;
  for (int k = 0; k < 10; ++k) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    idle.push_back(fd);
  }
  // Taken before the fork, because getpid() in the child would name the child and not the process
  // that owns the dialog.
  const pid_t self = getpid();
  const pid_t asker = fork();
  ASSERT_GE(asker, 0);
  if (asker == 0) {
    const auto reply = plat::detail::RequestDesktop(self, "enable " + std::to_string(dialog) + " 0");
    _exit(reply == std::optional<std::string>("ok") ? 0 : 1);
  }
  // -1 does not read as a normal exit, so an asker still running when the loop gives up fails the
  // check below.
  int status = -1;
  // The asker gets its reply only while this process handles desktop requests, so the wait
  // alternates a non-blocking waitpid with short turns of the message wait. A blocking waitpid
  // would leave both sides waiting.
  for (int round = 0; round < 200 && waitpid(asker, &status, WNOHANG) == 0; ++round) plat::WaitForPostedMessage(50);
  // Closed only now, so the silent peers stay connected for the whole request.
  for (int fd : idle) close(fd);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the request waited behind the silent peers";
  EXPECT_FALSE(plat::IsWindowEnabled(dialog));
  plat::DestroyWindow(dialog);
}

TEST_F(DesktopTest, WithoutASessionFolderTheDesktopIsTheUsersOwnUnderTheirHome) {
  unsetenv("PLOV_DESKTOP");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // Copied into strings, because the pointers getenv returns may not survive the later changes to
  // the environment.
  const std::string savedRuntime = runtime ? runtime : "", savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  unsetenv("XDG_RUNTIME_DIR");
  const fs::path home = root / "hem";
  fs::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  const fs::path own = home / ".plov" / "desktop";
  EXPECT_EQ(plat::DesktopDirectory(), own.string());
  EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);

  // One planted by another user, or opened to others, is refused by name.
  unsigned nobody = 65534;
  fs::remove(own);
  fs::create_directory(own);
  // Root can plant a folder owned by someone else. Any other user gets the second case, a folder
  // of their own with mode 0777, and the expected message below follows the same choice.
  const bool planted = geteuid() == 0 && chown(own.c_str(), nobody, nobody) == 0;
  if (!planted) chmod(own.c_str(), 0777);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(plat::DesktopDirectory(), "");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "fel: skrivbordsmappen " + own.string() + " används inte: " +
                      (planted ? "den tillhör en annan användare" : "andra användare kommer åt den") + "\n");
  // A variable that was unset stays unset; restoring it as an empty string would be a different
  // state.
  if (!savedRuntime.empty()) setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
  setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace

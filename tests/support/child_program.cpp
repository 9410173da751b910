/*
 * Runs programs as children of the test process and reports how they ended. The two Run functions
 * pass input and output through files in a scratch folder, so a child cannot block on a full pipe,
 * and read the files once AwaitChild returns. WaitingProgram instead holds the write end of a
 * pipe, so the child can wait for input while the test looks at it; finish and stop both end in
 * awaitEnd, which collects the child.
 */
#include "support/child_program.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "support/file_bytes.h"
#include "support/scratch_folder.h"

extern char** environ;

namespace {

// Waits up to a minute for the child; its exit status, or -1.
int AwaitChild(pid_t pid) {
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      // The child is killed and then waited for without a limit, so that it does not remain as a
      // zombie.
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    usleep(5000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool NobodyIds(unsigned& uid, unsigned& gid) {
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) return false;
  uid = nobody->pw_uid;
  gid = nobody->pw_gid;
  return true;
}

ProgramRun RunProgramAsNobody(const std::vector<std::string>& argv, const std::string& input) {
  ProgramRun run;
  unsigned uid = 0, gid = 0;
  if (geteuid() != 0 || !NobodyIds(uid, gid)) {
    run.err = "the test must run as root with a user nobody to run a program as another user";
    return run;
  }
  const ScratchFolder folder("plov-run");
  if (!folder.made()) return run;
  const std::string in = folder.file("in"), out = folder.file("out"), err = folder.file("err");
  // The temporary stream is closed at the end of this statement, so the input is on file before
  // the child opens it.
  std::ofstream(in, std::ios::binary) << input;
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // Opened while still root: nobody then writes through the descriptors to files that mode 0600
    // denies it by name.
    const int inFd = open(in.c_str(), O_RDONLY), outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
              errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (inFd < 0 || outFd < 0 || errFd < 0 || dup2(inFd, 0) < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0) _exit(126);
    const gid_t groups[] = {static_cast<gid_t>(gid)};
    // Groups and group id come before the user id, because after setuid the child may no longer
    // change them.
    if (setgroups(1, groups) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(126);
    execvp(args[0], args.data());
    // _exit skips the exit handlers and buffered output inherited from the test process. 127 means
    // that the program could not be started, 126 that the setup before it failed.
    _exit(127);
  }
  if (pid > 0) run.status = AwaitChild(pid);
  run.out = ReadBytes(out);
  run.err = ReadBytes(err);
  return run;
}

ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& input) {
  ProgramRun run;
  const ScratchFolder folder("plov-run");
  if (!folder.made()) return run;
  const std::string in = folder.file("in"), out = folder.file("out"), err = folder.file("err");
  std::ofstream(in, std::ios::binary) << input;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned == 0) run.status = AwaitChild(pid);
  run.out = ReadBytes(out);
  run.err = ReadBytes(err);
  return run;
}

WaitingProgram::WaitingProgram(const std::vector<std::string>& argv) {
  int ends[2];
  // Close-on-exec keeps the write end out of the child; if it held one, closing ours would never
  // give it end of file. The dup2 to descriptor 0 does not carry the flag over.
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
  close(ends[0]);
  input_ = ends[1];
}

WaitingProgram::~WaitingProgram() {
  if (input_ >= 0) close(input_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

std::string WaitingProgram::procFile(const std::string& name) const {
  return ReadBytes("/proc/" + std::to_string(pid_) + "/" + name);
}

bool WaitingProgram::send(const std::string& input) {
  return input_ >= 0 && write(input_, input.data(), input.size()) == static_cast<ssize_t>(input.size());
}

void WaitingProgram::endInput() {
  if (input_ >= 0) close(input_);
  input_ = -1;
}

// Its wait status once it ends; false after a minute.
bool WaitingProgram::awaitEnd(int& status) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    // pid_ is kept on timeout, so the destructor can still kill the child.
    if (std::chrono::steady_clock::now() > deadline) return false;
    usleep(5000);
  }
  // The number may be used again once the child is collected, so it must not be signalled any
  // more.
  pid_ = -1;
  return true;
}

int WaitingProgram::finish(const std::string& input) {
  if (pid_ <= 0) return -1;
  const bool written = send(input);
  // Must come before the wait: a program that reads to end of file would otherwise run into the
  // deadline.
  endInput();
  int status = 0;
  // The wait comes first in the condition, so the child is collected even when the input was not
  // fully written.
  return awaitEnd(status) && written && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int WaitingProgram::stop(int signal) {
  if (pid_ <= 0 || kill(pid_, signal) != 0) return -1;
  int status = 0;
  return awaitEnd(status) && WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

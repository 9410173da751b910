#include "render/ghostscript_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

#include "render/pclxl_stream.h"

extern char** environ;

namespace {

// A document of many pages takes Ghostscript long; one that never ends is stopped.
constexpr auto GhostscriptTimeLimit = std::chrono::minutes(10);
// Ghostscript writes its output to this descriptor, its messages to standard error.
constexpr int OutputDescriptor = 3;
// The output buffer's first size, doubled as the output comes. Small, so
// that a short document's output fills pages the heap already has: a fresh
// huge page costs milliseconds to clear on a virtual machine, which the
// host would pay beside Ghostscript on every job.
constexpr std::size_t FirstOutputBytes = 64 << 10;

using Deadline = std::chrono::steady_clock::time_point;

// The Ghostscripts started and not yet waited for: a pid leaves the set
// before it is reaped, so that it is never one another process has since got.
std::mutex runningLock;
std::set<int>& Running() {
  static std::set<int>* running = new std::set<int>;  // outlives the last run
  return *running;
}

void Forget(int pid) {
  const std::lock_guard lock(runningLock);
  Running().erase(pid);
}

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path ? path : "");
  for (std::string directory; std::getline(directories, directory, ':');) {
    if (directory.empty()) continue;
    const std::string candidate = directory + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Milliseconds to the deadline for poll, at most a minute at a time; 0 when it has passed.
int MillisecondsLeft(Deadline deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, 60000));
}

// The program with the pipe's writing end as its output descriptor; -1 when it cannot start.
int Start(const std::vector<std::string>& argv, int output) {
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output, OutputDescriptor);
  // Started while the host may still read a key from its standard input: never Ghostscript's.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Signals the host blocks for its own handling are Ghostscript's as usual.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  const std::lock_guard lock(runningLock);
  const int failed = posix_spawn(&pid, argv[0].c_str(), &actions, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  Running().insert(pid);
  return static_cast<int>(pid);
}

// Ghostscript's output as it comes, walked on the way. Waiting on the pipe
// itself would wake the host for every few kilobytes Ghostscript writes and
// slow Ghostscript down with it; instead the host waits for Ghostscript's
// end and empties the pipe every few milliseconds meanwhile, sooner while it
// fills fast. The pipe's room for a megabyte keeps Ghostscript writing.
class OutputReader {
 public:
  OutputReader(int pipe, PclXlWalk& walk) : pipe_(pipe), walk_(walk) {
    fcntl(pipe_, F_SETFL, fcntl(pipe_, F_GETFL) | O_NONBLOCK);
    bytes_.resize(FirstOutputBytes);
  }

  // Until the writer closes the pipe; false when reading fails or the
  // deadline passes first. `process`: Ghostscript's descriptor, or -1 to
  // wait on the pipe itself (also for a pipe without the megabyte's room).
  bool readAll(int process, Deadline deadline) {
    bool exited = process < 0;
    while (!ended_) {
      const int left = MillisecondsLeft(deadline);
      if (left == 0) return false;
      // Once Ghostscript has ended (or without its descriptor) only the pipe's end is awaited.
      pollfd ready[2] = {{exited ? -1 : process, POLLIN, 0}, {exited ? pipe_ : -1, POLLIN, 0}};
      const int polled = poll(ready, 2, exited ? left : std::min(left, filling_ ? 1 : 10));
      if (polled < 0 && errno != EINTR) return false;
      exited = exited || (ready[0].revents & POLLIN) != 0;
      if (!drain()) return false;
    }
    bytes_.resize(used_);
    return true;
  }

  DocumentBuffer take() { return std::move(bytes_); }

 private:
  // What the pipe holds now, without waiting.
  bool drain() {
    const std::size_t before = used_;
    for (;;) {
      if (used_ == bytes_.size()) bytes_.resize(bytes_.size() * 2);
      const ssize_t got = read(pipe_, bytes_.data() + used_, bytes_.size() - used_);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && errno == EAGAIN) break;
      if (got < 0) return false;
      if (got == 0) {
        ended_ = true;
        break;
      }
      used_ += static_cast<std::size_t>(got);
    }
    filling_ = used_ - before >= (1 << 18);
    if (used_ > before) walk_.walk(std::string_view(bytes_.data(), used_));
    return true;
  }

  int pipe_;
  PclXlWalk& walk_;
  DocumentBuffer bytes_;
  std::size_t used_ = 0;
  bool ended_ = false;
  bool filling_ = false;  // a quarter of the pipe came since the last look
};

// The exit status, or -1 when the program did not end by itself in time.
// The process's descriptor becomes readable when it ends: no polling.
int WaitWithLimit(int pid, int process, Deadline deadline) {
  bool ended = process < 0;  // without a descriptor, only a wait without limit is left
  while (!ended && MillisecondsLeft(deadline) > 0) {
    pollfd ready{process, POLLIN, 0};
    const int polled = poll(&ready, 1, MillisecondsLeft(deadline));
    ended = polled > 0;
    if (polled < 0 && errno != EINTR) break;
  }
  int status = 0;
  Forget(pid);
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
  pid_t result;
  do result = waitpid(pid, &status, 0);
  while (result < 0 && errno == EINTR);
  return result == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int OpenProcess(int pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

}  // namespace

GhostscriptRun::~GhostscriptRun() {
  if (output_ >= 0) close(output_);
  if (pid_ > 0) {
    Forget(pid_);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void StopGhostscriptRuns() {
  const std::lock_guard lock(runningLock);
  for (int pid : Running()) kill(pid, SIGKILL);
}

bool GhostscriptRun::start(const RenderRequest& request, std::string& error) {
  const std::string ghostscript = request.ghostscript.empty() ? FindOnPath("gs") : request.ghostscript;
  if (ghostscript.empty()) {
    error =
        "Ghostscript hittades inte: gs finns inte i PATH (installera paketet ghostscript "
        "eller ange sökvägen med inställningen Ghostscript)";
    return false;
  }
  if (access(ghostscript.c_str(), X_OK) != 0) {
    error = "Ghostscript hittades inte: " + ghostscript + " finns inte eller kan inte köras";
    return false;
  }
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    error = "Ghostscript kunde inte startas: ingen förbindelse för dess utdata";
    return false;
  }
  // Larger than one page's output, so that Ghostscript seldom waits for the host.
  roomyPipe_ = fcntl(ends[0], F_SETPIPE_SZ, 1 << 20) >= (1 << 20);
  std::error_code ignored;
  const std::string input = std::filesystem::absolute(request.input, ignored).string();
  // -f before the name: a name that begins with - or @ is still a file.
  std::vector<std::string> argv = {ghostscript,
                                   "-q",
                                   "-dSAFER",
                                   "-dBATCH",
                                   "-dNOPAUSE",
                                   "-sstdout=%stderr",
                                   std::string("-sDEVICE=") + (request.color ? "pxlcolor" : "pxlmono"),
                                   "-sOutputFile=/dev/fd/" + std::to_string(OutputDescriptor)};
  // Uncollated copies are each page's copy count in the stream; collated
  // ones the document once per copy.
  if (request.copies > 1 && !request.collate) argv.push_back("-dNumCopies=" + std::to_string(request.copies));
  for (int copy = 0; copy < (request.collate ? request.copies : 1); ++copy) argv.push_back("-f" + input);
  pid_ = Start(argv, ends[1]);
  close(ends[1]);
  if (pid_ < 0) {
    close(ends[0]);
    error = "Ghostscript kunde inte startas: " + ghostscript;
    return false;
  }
  output_ = ends[0];
  return true;
}

std::optional<RenderedPages> GhostscriptRun::finish(std::string& error) {
  const Deadline deadline = std::chrono::steady_clock::now() + GhostscriptTimeLimit;
  const int process = OpenProcess(pid_);
  PclXlWalk walk;
  OutputReader reader(output_, walk);
  const bool read = reader.readAll(roomyPipe_ ? process : -1, deadline);
  close(output_);
  output_ = -1;
  // Output that cannot be read, or none in time: Ghostscript is stopped.
  if (!read) kill(pid_, SIGKILL);
  const int status = WaitWithLimit(pid_, process, deadline);
  if (process >= 0) close(process);
  pid_ = -1;
  if (status != 0) {
    error = status < 0 ? "Ghostscript avslutades inte normalt"
                       : "Ghostscript kunde inte återge dokumentet (slutstatus " + std::to_string(status) + ")";
    return std::nullopt;
  }
  if (!read) {
    error = "Ghostscripts utdata kan inte läsas";
    return std::nullopt;
  }
  return PagesOf(DocumentBytes(reader.take()), walk.stream(), "Ghostscripts utdata", error);
}

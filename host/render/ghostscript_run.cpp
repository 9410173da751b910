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
#include <sstream>
#include <vector>

#include "render/pclxl_stream.h"

extern char** environ;

namespace {

// A document of many pages takes Ghostscript long; one that never ends is stopped.
constexpr auto GhostscriptTimeLimit = std::chrono::minutes(10);
// Ghostscript writes its output to this descriptor, its messages to standard error.
constexpr int OutputDescriptor = 3;

using Deadline = std::chrono::steady_clock::time_point;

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
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : static_cast<int>(pid);
}

// Everything the pipe carries until its writer closes it, walked as it
// comes. False when reading fails or the deadline passes first.
bool ReadAll(int pipe, Deadline deadline, std::string& bytes, PclXlWalk& walk) {
  std::size_t used = 0;
  bytes.resize(1 << 20);
  for (;;) {
    pollfd ready{pipe, POLLIN, 0};
    const int polled = poll(&ready, 1, MillisecondsLeft(deadline));
    if (polled < 0 && errno == EINTR) continue;
    if (polled < 0) return false;
    if (polled == 0) {
      if (MillisecondsLeft(deadline) == 0) return false;
      continue;
    }
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = read(pipe, bytes.data() + used, bytes.size() - used);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got < 0) return false;
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
    walk.walk(std::string_view(bytes.data(), used));
  }
  bytes.resize(used);
  return true;
}

// The exit status, or -1 when the program did not end by itself in time.
// The process's descriptor becomes readable when it ends: no polling.
int WaitWithLimit(int pid, Deadline deadline) {
  const int process = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  bool ended = process < 0;  // without a descriptor, only a wait without limit is left
  while (!ended && MillisecondsLeft(deadline) > 0) {
    pollfd ready{process, POLLIN, 0};
    const int polled = poll(&ready, 1, MillisecondsLeft(deadline));
    ended = polled > 0;
    if (polled < 0 && errno != EINTR) break;
  }
  if (process >= 0) close(process);
  int status = 0;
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

}  // namespace

std::optional<RenderedPages> RunGhostscript(const RenderRequest& request, std::string& error) {
  const std::string ghostscript = request.ghostscript.empty() ? FindOnPath("gs") : request.ghostscript;
  if (ghostscript.empty()) {
    error = "Ghostscript hittades inte: gs finns inte i PATH (installera paketet ghostscript "
            "eller ange sökvägen med inställningen Ghostscript)";
    return std::nullopt;
  }
  if (access(ghostscript.c_str(), X_OK) != 0) {
    error = "Ghostscript hittades inte: " + ghostscript + " finns inte eller kan inte köras";
    return std::nullopt;
  }
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    error = "Ghostscript kunde inte startas: ingen förbindelse för dess utdata";
    return std::nullopt;
  }
  // Larger than one page's output, so that Ghostscript seldom waits for the host.
  fcntl(ends[0], F_SETPIPE_SZ, 1 << 20);
  std::error_code ignored;
  const std::string input = std::filesystem::absolute(request.input, ignored).string();
  // -f before the name: a name that begins with - or @ is still a file.
  const std::vector<std::string> argv = {
      ghostscript, "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sstdout=%stderr",
      std::string("-sDEVICE=") + (request.color ? "pxlcolor" : "pxlmono"),
      "-sOutputFile=/dev/fd/" + std::to_string(OutputDescriptor), "-f" + input};
  const int pid = Start(argv, ends[1]);
  close(ends[1]);
  if (pid < 0) {
    close(ends[0]);
    error = "Ghostscript kunde inte startas: " + ghostscript;
    return std::nullopt;
  }
  const Deadline deadline = std::chrono::steady_clock::now() + GhostscriptTimeLimit;
  std::string bytes;
  PclXlWalk walk;
  const bool read = ReadAll(ends[0], deadline, bytes, walk);
  close(ends[0]);
  const int status = WaitWithLimit(pid, read ? deadline : std::chrono::steady_clock::now());
  if (status != 0) {
    error = status < 0 ? "Ghostscript avslutades inte normalt"
                       : "Ghostscript kunde inte återge dokumentet (slutstatus " + std::to_string(status) + ")";
    return std::nullopt;
  }
  if (!read) {
    error = "Ghostscripts utdata kan inte läsas";
    return std::nullopt;
  }
  return PagesOf(DocumentBytes(std::move(bytes)), walk.stream(), "Ghostscripts utdata", error);
}

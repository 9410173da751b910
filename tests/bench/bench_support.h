// What the benchmarks share: a scratch directory with generated files, and
// whole commands run as child processes, so that a program and the command
// it is held against (cp, grep -c, wc -l, Ghostscript) are timed the same way.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

extern char** environ;

namespace bench {

// Removed with everything in it when the program ends.
inline const std::string& Scratch() {
  static const ScratchFolder folder("plov-bench");
  if (!folder.made()) std::abort();
  return folder.path();
}

inline std::string ScratchFile(const std::string& name) { return Scratch() + "/" + name; }

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs the command with its output thrown away; its exit status.
inline int Run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// How long one round of a piece of work took, in seconds, from the point
// that counts to the one that counts; nullopt when it failed.
using RoundTime = std::optional<double>;

// A round timed from its start to its end.
template <typename Work>
RoundTime Timed(Work work) {
  const auto start = std::chrono::steady_clock::now();
  if (!work()) return std::nullopt;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A piece of work and its yardstick in turn, each round timing itself: the
// machine's drift during the run reaches both alike. The case's time is the
// work's (the benchmark uses manual time); the counter `ratio` the median
// of the rounds' ratios.
template <typename State, typename Work, typename Yardstick>
void RunPairedRounds(State& state, Work work, Yardstick yardstick) {
  std::vector<double> ratios;
  for (auto _ : state) {
    const RoundTime worked = work();
    const RoundTime measured = yardstick();
    if (!worked || !measured) {
      state.SkipWithError(worked ? "the yardstick failed" : "the work failed");
      return;
    }
    state.SetIterationTime(*worked);
    ratios.push_back(*worked / *measured);
  }
  if (ratios.empty()) return;
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  state.counters["ratio"] = ratios[ratios.size() / 2];
}

// A command and its yardstick, as above.
template <typename State>
void RunPaired(State& state, const std::vector<std::string>& command, const std::vector<std::string>& yardstick) {
  RunPairedRounds(
      state, [&command] { return Timed([&command] { return Run(command) == 0; }); },
      [&yardstick] { return Timed([&yardstick] { return Run(yardstick) == 0; }); });
}

}  // namespace bench

// The fax queue under load: 20 fax jobs submitted at once with lp, the
// recipients as options, through a scheduler of the benchmark's own to a
// device on a loopback socket, timed from the first submission until the
// device has received the last job; beside the same 20 jobs through a queue
// whose filter only runs Ghostscript with the host's device and options.
// Round by round, the fax queue's batch then the yardstick's (counter
// `ratio`). Every job must arrive: a lost one fails the case.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_support.h"
#include "private_scheduler.h"

namespace {

constexpr int JobsAtOnce = 20;
const char* const FaxQueue = "FAX";
const char* const GhostscriptQueue = "GS";

// The filter of the yardstick's queue: Ghostscript alone, as the host runs it.
const char* const GhostscriptFilter =
    "#!/bin/sh\n"
    "exec gs -q -dSAFER -dBATCH -dNOPAUSE -sstdout=%stderr -sDEVICE=pxlmono -sOutputFile=- -f \"${6:-/dev/stdin}\"\n";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Queues {
 public:
  Queues() {
    setenv("PLOV_WINDIR", bench::Scratch().c_str(), 1);
    if (!scheduler_.start(PLOVFILTER_PATH, why_)) return;
    // The yardstick's description: the fax queue's own, with its filter in place of plovfilter.
    const std::string filter = scheduler_.root() + "/bin/filter/ghostscriptonly";
    bench::WriteFile(filter, GhostscriptFilter);
    chmod(filter.c_str(), 0755);
    std::string ppd = ReadAll(PLOV_PPD_PATH);
    for (std::size_t at; (at = ppd.find(" plovfilter\"")) != std::string::npos;)
      ppd.replace(at, 11, " ghostscriptonly");
    const std::string ghostscriptPpd = bench::ScratchFile("ghostscript.ppd");
    bench::WriteFile(ghostscriptPpd, ppd);
    ready_ = scheduler_.addQueue(FaxQueue, device_.port(), PLOV_PPD_PATH, why_) &&
             scheduler_.addQueue(GhostscriptQueue, device_.port(), ghostscriptPpd, why_);
  }
  const std::string* failure() const { return ready_ ? nullptr : &why_; }

  // The batch through the queue, from the first lp until the device has
  // the last job; nullopt when a submission fails or a job arrives without
  // the text every job of the queue holds.
  bench::RoundTime batch(const char* queue, const std::string& everyJobHolds) {
    return bench::Timed([&] {
      std::vector<pid_t> submitted;
      for (int i = 0; i < JobsAtOnce; ++i) submitted.push_back(submit(queue, i));
      bool all = true;
      for (const pid_t pid : submitted) {
        int status = 0;
        all = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && all;
      }
      for (int i = 0; i < JobsAtOnce && all; ++i)
        all = device_.job(++delivered_).find(everyJobHolds) != std::string::npos;
      return all;
    });
  }

 private:
  // lp with the job's recipients as options, as a print dialog or a script sends them.
  pid_t submit(const char* queue, int job) {
    const std::string phone = "phone=08" + std::to_string(5550000 + job);
    const std::string recipient = "plov-recipient=\"Anna Berg <08" + std::to_string(5560000 + job) + ">\"";
    std::vector<std::string> argv = {"lp", "-d", queue, "-t", "brev.pdf", "-o", phone, "-o", recipient, SAMPLE_PDF};
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "lp", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
  }

  PrivateScheduler scheduler_;
  LoopbackDevice device_;
  std::string why_;
  bool ready_ = false;
  int delivered_ = 0;
};

void FaxQueueBesideGhostscriptQueue(benchmark::State& state) {
  static Queues queues;
  if (const std::string* why = queues.failure()) {
    state.SkipWithError(("no scheduler of its own: " + *why).c_str());
    return;
  }
  bench::RunPairedRounds(
      state, [] { return queues.batch(FaxQueue, "@PJL TELRIN FAXNUM"); },
      [] { return queues.batch(GhostscriptQueue, ") HP-PCL XL"); });
}
BENCHMARK(FaxQueueBesideGhostscriptQueue)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

}  // namespace

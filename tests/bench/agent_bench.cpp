// A fax from any application: from `lp` returning to the recipient dialog on
// the owner's screen (the way through the scheduler, the queue's filter and
// backend, the held job and the session agent), beside `plovhost print` of
// the same document from its start to the same dialog. Each round ends with
// the person cancelling, so every round starts alike. Under an X server of
// the benchmark's own, with a scheduler of its own.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "backend/hold_marker.h"
#include "bench_support.h"
#include "private_scheduler.h"
#include "support/xvfb_server.h"
#include "x_input.h"

namespace {

constexpr const char* Queue = "FAX";
constexpr const char* RecipientCaption = "Faxmottagare";
constexpr auto Patience = std::chrono::seconds(30);

screen_test::XInput* input = nullptr;

// Waits until the window is on the screen; false after a while.
bool WindowShown(const char* title) {
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (input->window(title)) return true;
    usleep(2000);
  }
  return false;
}

// The person cancels the dialog and confirms the add-on's notice.
bool Cancel() {
  const unsigned long dialog = input->window(RecipientCaption);
  if (!dialog || !input->focus(dialog)) return false;
  input->press("Escape");
  if (!WindowShown("Avbryt faxjobb")) return false;
  input->focus(input->window("Avbryt faxjobb"));
  input->press("Return");
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  while (input->window(RecipientCaption) || input->window("Avbryt faxjobb")) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    usleep(2000);
  }
  return true;
}

pid_t Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  return posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0 ? pid : -1;
}

bench::RoundTime ThroughTheQueue() {
  if (bench::Run({"lp", "-d", Queue, "-t", "brev.pdf", "-o", "PLOVOutputMode=Fax", SAMPLE_PDF}) != 0) return {};
  const auto returned = std::chrono::steady_clock::now();
  if (!WindowShown(RecipientCaption)) return {};
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - returned).count();
  if (!Cancel()) return {};
  return seconds;
}

bench::RoundTime AtTheTerminal() {
  const auto start = std::chrono::steady_clock::now();
  const pid_t print = Spawn({PLOVHOST_PATH, "print", "-o", "/dev/null", "--set", "OutputMode=3", SAMPLE_PDF});
  if (print <= 0 || !WindowShown(RecipientCaption)) return {};
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const bool cancelled = Cancel();
  waitpid(print, nullptr, 0);
  if (!cancelled) return {};
  return seconds;
}

void FaxFromAnyApplication(benchmark::State& state) { bench::RunPairedRounds(state, ThroughTheQueue, AtTheTerminal); }
BENCHMARK(FaxFromAnyApplication)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

pid_t agent = -1;

// The agent's resident memory in KiB, from the kernel's account of it.
double ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6));
  }
  return 0;
}

// The agent's memory after the first jobs and after 100: one long-lived
// process asks job after job.
void AgentMemoryOverJobs(benchmark::State& state) {
  constexpr int Settled = 10, Jobs = 100;
  for (auto _ : state) {
    double settled = 0;
    for (int job = 1; job <= Jobs; ++job) {
      if (!ThroughTheQueue()) {
        state.SkipWithError("a job did not reach the dialog");
        return;
      }
      if (job == Settled) settled = ResidentKiB(agent);
    }
    state.counters["rss_kib_after_10"] = settled;
    state.counters["rss_kib_after_100"] = ResidentKiB(agent);
    state.counters["growth_kib"] = ResidentKiB(agent) - settled;
  }
}
BENCHMARK(AgentMemoryOverJobs)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  std::optional<XvfbServer> server = StartXvfb();
  if (!server) {
    std::fprintf(stderr, "Xvfb kan inte startas (paketet xvfb, make deps)\n");
    return 1;
  }
  setenv("DISPLAY", server->display.c_str(), 1);
  const std::string work = bench::Scratch();
  mkdir((work + "/runtime").c_str(), 0700);
  setenv("PLOV_WINDIR", work.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (work + "/runtime").c_str(), 1);
  setenv("PLOV_DESKTOP", (work + "/runtime/desktop").c_str(), 1);
  setenv("PLOV_USER", "screen", 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + work + "/no-bus").c_str(), 1);
  PrivateScheduler scheduler;
  LoopbackDevice device;
  scheduler.addBackend(PLOV_BACKEND_PATH);
  std::string why;
  const std::string uri = std::string(HoldingUriPrefix) + "socket://127.0.0.1:" + std::to_string(device.port());
  if (!scheduler.start(PLOVFILTER_PATH, why, {}, "LogLevel warn\n") ||
      !scheduler.addQueue(Queue, uri, PLOV_PPD_PATH, why)) {
    std::fprintf(stderr, "the scheduler of the benchmark does not start: %s\n", why.c_str());
    return 1;
  }
  auto x = std::make_unique<screen_test::XInput>();
  if (!x->error().empty()) {
    std::fprintf(stderr, "%s\n", x->error().c_str());
    return 1;
  }
  input = x.get();
  agent = Spawn({PLOVHOST_PATH, "agent"});

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  kill(agent, SIGTERM);
  waitpid(agent, nullptr, 0);
  x.reset();
  scheduler.stop();
  StopXvfb(*server);
  return 0;
}

// The phonebook dialog, headless, timed from its call until its sorted list
// is filled and it waits for its user, on phonebooks of 10,000 and 100,000
// entries whose records lie in ascending, descending or shuffled order (a
// phonebook grows in the order its entries were added, not by name). The
// fill should grow linearly in any order: shuffled 100k within 12 times
// shuffled 10k, and within 1.5 times ascending 100k. Both ratios are also
// measured round by round beside their yardstick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "phonebook_dialogs/phonebook_dialog.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "support/phonebook_records.h"

namespace {

constexpr int PhonebookTemplate = 106;
constexpr int CloseButton = 2;

enum Order { Ascending, Descending, Shuffled };

// Every tenth name with Swedish letters (windows-1252, as the file holds them).
std::string EntryName(int i) {
  char name[40];
  std::snprintf(name, sizeof name, i % 10 ? "Efternamn%06d Anna" : "\xd6sterberg%06d \xc5sa", i);
  return name;
}

// The phonebook's path, written the first time it is asked for.
const std::string& PhonebookOf(int count, Order order) {
  static std::map<std::pair<int, int>, std::string> made;
  std::string& path = made[{count, order}];
  if (!path.empty()) return path;
  std::vector<int> entries(static_cast<std::size_t>(count));
  std::iota(entries.begin(), entries.end(), 0);
  if (order == Descending) std::reverse(entries.begin(), entries.end());
  if (order == Shuffled) std::shuffle(entries.begin(), entries.end(), std::mt19937(1));
  std::string records;
  for (const int i : entries) records += EntryRecord(EntryName(i), "08" + std::to_string(1000000 + i));
  path = bench::ScratchFile("book-" + std::to_string(count) + "-" + std::to_string(order) + ".TFD");
  bench::WriteFile(path, Phonebook(records));
  return path;
}

using Clock = std::chrono::steady_clock;

// One round of the dialog on the phonebook, which TFD.INI names as the
// current one, as the dialog reads it at its start; a script closes it.
bench::RoundTime DialogRound(const std::string& phonebook) {
  bench::WriteFile(bench::ScratchFile("TFD.INI"), phonebook + "\n");
  plat::StepUser user;
  const Clock::time_point start = Clock::now();
  double filled = 0;
  user.onDialog(PhonebookTemplate, [&filled, start](plat::Wnd dialog) {
    filled = std::chrono::duration<double>(Clock::now() - start).count();
    plat::user::Click(dialog, CloseButton);
  });
  plat::SetUserAgent(&user);
  plat::DialogBoxParam(moduleInstance, PhonebookTemplate, plat::NoWnd, PhonebookDlgProc, 0);
  plat::SetUserAgent(nullptr);
  if (!user.finished()) return std::nullopt;
  return filled;
}

void PhonebookDialog(benchmark::State& state) {
  const std::string& phonebook = PhonebookOf(static_cast<int>(state.range(1)), static_cast<Order>(state.range(0)));
  for (auto _ : state) {
    const bench::RoundTime filled = DialogRound(phonebook);
    if (!filled) {
      state.SkipWithError("the dialog did not run as planned");
      return;
    }
    state.SetIterationTime(*filled);
  }
}
BENCHMARK(PhonebookDialog)
    ->ArgNames({"order", "n"})
    ->ArgsProduct({{Ascending, Descending, Shuffled}, {10000, 100000}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// Shuffled 100k round by round beside a yardstick (counter `ratio`): the
// same order at 10k (yardstick:0) or ascending 100k (yardstick:1).
void ShuffledPhonebookDialogBeside(benchmark::State& state) {
  const std::string& shuffled = PhonebookOf(100000, Shuffled);
  const std::string& yardstick = state.range(0) == 0 ? PhonebookOf(10000, Shuffled) : PhonebookOf(100000, Ascending);
  bench::RunPairedRounds(
      state, [&shuffled] { return DialogRound(shuffled); }, [&yardstick] { return DialogRound(yardstick); });
}
BENCHMARK(ShuffledPhonebookDialogBeside)
    ->ArgName("yardstick")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  plat::SetSetting("PLOV_WINDIR", bench::Scratch());
  plat::SetSetting("PLOV_DESKTOP", bench::ScratchFile("desktop"));
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&DialogRound)), ProcessAttach, nullptr);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

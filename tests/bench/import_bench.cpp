// The CSV import's candidates: the file read and cut into candidates, and the
// candidate list filled as the selection dialog fills it, each import in a
// process of its own, beside wc -l of the same file in the same run, at ten
// thousand to a million lines; with the peak memory of an import against the
// file's size.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "bench_support.h"
#include "dialogs/candidate_texts.h"
#include "plat/app/controls.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "readers/csv_reader.h"
#include "records/source_type.h"

namespace {

const plat::ControlTemplate listControl{plat::ControlKind::ListBox, 1004, u"",
                                        plat::WS_VISIBLE | plat::LBS_NOTIFY | plat::LBS_EXTENDEDSEL, 0, 0, 100, 100};
const plat::DialogTemplate listDialog{1, u"CSV-import", u"MS Shell Dlg", 8, plat::WS_POPUP, 0, 0, 200, 200,
                                      &listControl, 1};
const plat::ResourceTable listResources{&listDialog, 1, nullptr, 0, nullptr, 0};

// A contacts export: name, company, phone, fax and e-mail on each line.
const std::string& CsvFile(int lines) {
  static std::map<int, std::string> made;
  std::string& path = made[lines];
  if (!path.empty()) return path;
  path = bench::ScratchFile("kontakter-" + std::to_string(lines) + ".csv");
  std::string bytes = "Namn,F\xf6retag,Telefon,Fax,E-post\n";
  for (int i = 0; i < lines - 1; ++i) {
    const std::string n = std::to_string(1000000 + i);
    bytes += (i % 10 ? "Anna Andersson " : "\xc5sa \xd6" "berg ") + n + ",F\xf6retaget AB,08-" + n + ",08-7" + n +
             ",anna" + n + "@example.se\n";
  }
  bench::WriteFile(path, bytes);
  return path;
}

// The file read and cut into candidates, and the list filled; false when the file was not read.
bool ImportCandidates(plat::Instance self, const std::u16string& path) {
  CsvCandidates candidates;
  if (LoadCsvCandidates(path, SourceCsvAutomatic, candidates) != 0) return false;
  const plat::Wnd dialog = plat::CreateDialogParam(self, 1, plat::NoWnd, nullptr, 0);
  plat::ListBox list;
  list.Attach(plat::GetDlgItem(dialog, 1004));
  list.AddItems(CandidateTexts(candidates.records, candidates.records.size()));
  list.SetSel(0, true);
  plat::DestroyWindow(dialog);
  return true;
}

// One import in a child process of its own, as the program makes it: every
// page it touches is new to it, at any size, as for wc beside it. Its peak
// memory (ru_maxrss) in bytes, or -1.
double ImportInChild(plat::Instance self, const std::u16string& path) {
  const pid_t child = fork();
  if (child == 0) _exit(ImportCandidates(self, path) ? 0 : 1);
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) return -1;
  return static_cast<double>(usage.ru_maxrss) * 1024;
}

void CsvImportCandidates(benchmark::State& state) {
  const std::string& file = CsvFile(static_cast<int>(state.range(0)));
  const std::u16string path = plat::FromUtf8(file);
  const plat::Instance self = plat::ModuleOf(&listResources);
  plat::RegisterResources(self, &listResources);
  double peak = 0;
  for (auto _ : state)
    if ((peak = ImportInChild(self, path)) < 0) state.SkipWithError("CSV not read");
  state.counters["peak_per_file_byte"] = peak / static_cast<double>(std::filesystem::file_size(file));
  plat::UnregisterResources(self, &listResources);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CsvImportCandidates)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

void WcLines(benchmark::State& state) {
  const std::string& path = CsvFile(static_cast<int>(state.range(0)));
  for (auto _ : state) bench::Run({"wc", "-l", path});
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WcLines)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

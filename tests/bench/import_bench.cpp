// The CSV import's candidates: the file read and cut into candidates, and the
// candidate list filled as the selection dialog fills it, each import in a
// process of its own, beside wc -l of the same file in the same run, at ten
// thousand to a million lines; with the peak memory of an import against the
// file's size. And the import as the person waits for it: plovimp itself,
// from its start until the exchange file is written with one record chosen
// in the mapped mode, round by round beside wc -l of the same file, the
// file in Windows-1252 and in UTF-8, its lines shuffled.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <spawn.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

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

const plat::ControlTemplate listControl{
    plat::ControlKind::ListBox, 1004, u"", plat::WS_VISIBLE | plat::LBS_NOTIFY | plat::LBS_EXTENDEDSEL, 0, 0, 100, 100};
const plat::DialogTemplate listDialog{1,   u"CSV-import", u"MS Shell Dlg", 8, plat::WS_POPUP, 0, 0,
                                      200, 200,           &listControl,    1};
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
    bytes += (i % 10 ? "Anna Andersson "
                     : "\xc5sa \xd6"
                       "berg ") +
             n + ",F\xf6retaget AB,08-" + n + ",08-7" + n + ",anna" + n + "@example.se\n";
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

// The million contacts in shuffled order, in the code page or in UTF-8.
const std::string& ShuffledFile(bool utf8) {
  static std::map<bool, std::string> made;
  std::string& path = made[utf8];
  if (!path.empty()) return path;
  std::vector<std::string> lines;
  for (int i = 0; i < 999999; ++i) {
    const std::string n = std::to_string(1000000 + i);
    lines.push_back((i % 10 ? "Anna Andersson "
                            : "\xc5sa \xd6"
                              "berg ") +
                    n + ",F\xf6retaget AB,08-" + n + ",08-7" + n + ",anna" + n + "@example.se\n");
  }
  std::shuffle(lines.begin(), lines.end(), std::mt19937(20240105));
  std::string bytes = "Namn,F\xf6retag,Telefon,Fax,E-post\n";
  for (const std::string& line : lines) bytes += line;
  if (utf8) bytes = plat::ToUtf8(plat::AnsiToWide(bytes));
  path = bench::ScratchFile(utf8 ? "kontakter-utf8.csv" : "kontakter-ansi.csv");
  bench::WriteFile(path, bytes);
  return path;
}

// plovimp in the mapped mode: the CSV source, the file, the name and the fax
// column mapped, the first candidate chosen, confirmed. The machine has no
// address book, so the source list holds the two file sources.
class MappedImport {
 public:
  explicit MappedImport(const std::string& file) {
    const std::string windows = bench::ScratchFile("windows"), desktop = bench::ScratchFile("desktop");
    std::filesystem::create_directories(windows);
    std::filesystem::create_directories(desktop);
    // The desktop is the user's own: nobody else may reach its sockets.
    std::filesystem::permissions(desktop, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    bench::WriteFile(windows + "/registry.reg",
                     "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\WAB\\DLLPath]\n@=\"ingen.so\"\n");
    const std::string script = bench::ScratchFile("mapped.script");
    bench::WriteFile(script, "dialog 116\nselect 1056 0\nclick 1\nfile \"" + file +
                                 "\"\ndialog 114\nselect 1051 0\nclick 1053\nselect 1051 3\nclick 1054\nclick 1\n"
                                 "dialog 102\nselect 1004 0\nclick 1001\nclick 1\ndialog 101\nclick 1\n");
    exchange_ = bench::ScratchFile("DB000000.TMP");
    for (char** variable = environ; *variable; ++variable) environment_.push_back(*variable);
    for (const std::string& setting : {"PLOV_WINDIR=" + windows, "PLOV_DESKTOP=" + desktop,
                                       "PLOV_USER_SCRIPT=" + script, std::string("PLOV_USER=script")})
      environment_.push_back(setting);
  }

  // One run, from its start until it has ended; false unless it wrote the one record.
  bool operator()() const {
    std::filesystem::remove(exchange_);
    std::vector<char*> env;
    for (const std::string& setting : environment_) env.push_back(const_cast<char*>(setting.c_str()));
    env.push_back(nullptr);
    const std::string program = PLOVIMP_PATH;
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(exchange_.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, env.data()) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code error;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::filesystem::file_size(exchange_, error) == 4 + 62;
  }

 private:
  std::string exchange_;
  std::vector<std::string> environment_;
};

// Counter `ratio`: plovimp's time over wc's, round by round, the median;
// `throughput_vs_wc` its inverse, the goal's measure.
void PlovimpMappedBesideWc(benchmark::State& state) {
  const std::string& file = ShuffledFile(state.range(0) == 1);
  const MappedImport import(file);
  bench::RunPairedRounds(
      state, [&] { return bench::Timed(import); },
      [&] { return bench::Timed([&] {
              return bench::Run({"wc", "-l", file}) == 0;
            }); });
  if (state.counters.count("ratio")) state.counters["throughput_vs_wc"] = 1 / state.counters["ratio"];
}
BENCHMARK(PlovimpMappedBesideWc)->ArgName("utf8")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

void WcLines(benchmark::State& state) {
  const std::string& path = CsvFile(static_cast<int>(state.range(0)));
  for (auto _ : state) bench::Run({"wc", "-l", path});
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WcLines)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

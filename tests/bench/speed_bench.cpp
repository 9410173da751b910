// The paths of the speed goals, each beside the command it is held against in
// the same run: the sorted list box filled in three orders, the code page
// conversions, plovbook on large phonebooks against cp and grep -c, and
// plovhost against cp and Ghostscript alone. docs/performance.md reads them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"

namespace {

// The initializer is there for its side effect: it sets the variable while the file's constants
// are initialized, ahead of the benchmarks. The int just keeps setenv's result.
const int windowsDirectory = [] { return setenv("PLOV_WINDIR", bench::Scratch().c_str(), 1); }();

// --- The sorted list box -------------------------------------------------------
const plat::ControlTemplate listControl{
    plat::ControlKind::ListBox, 601, u"", plat::WS_VISIBLE | plat::LBS_SORT | plat::LBS_EXTENDEDSEL, 0, 0, 100, 100};
// Its number, 1, is what CreateDialogParam asks for below, and the trailing 1 counts the single
// control behind the pointer.
const plat::DialogTemplate listDialog{1,   u"Faxbok", u"MS Shell Dlg", 8, plat::WS_POPUP, 0, 0,
                                      200, 200,       &listControl,    1};
// Holds pointers, not copies, so the templates must outlive the registration; at namespace scope
// they do.
const plat::ResourceTable listResources{&listDialog, 1, nullptr, 0, nullptr, 0};

// The values 0, 1 and 2 travel as benchmark arguments and also end up in the phonebooks' cache
// keys and file names.
enum Order { Ascending, Descending, Random };

// Zero padding makes text order equal to number order up to 999999, so sorted input really is
// sorted for the list box. 42 gives the surname Efternamn000042 and the number 080000042.
std::u16string EntryLine(int i) { return plat::FormatW(u"Efternamn%06d F\u00f6rnamn <08%07d>", i, i); }

// Prepares the lines before the timed loop, so that formatting and shuffling cost nothing there. A
// round covers the dialog's creation, the fill, one exact search and the dialog's destruction.
void ListBoxFill(benchmark::State& state) {
  const auto order = static_cast<Order>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  std::vector<int> numbers(static_cast<std::size_t>(count));
  std::iota(numbers.begin(), numbers.end(), 0);
  if (order == Descending) std::reverse(numbers.begin(), numbers.end());
  // The fixed seed gives the same shuffle on each call, so rounds and runs fill the list in the
  // same order.
  if (order == Random) std::shuffle(numbers.begin(), numbers.end(), std::mt19937(1));
  std::vector<std::u16string> lines;
  for (int i : numbers) lines.push_back(EntryLine(i));
  // The address of an object in this program yields its module; the registration, the dialog and
  // the final unregistering must all use that same instance.
  const plat::Instance self = plat::ModuleOf(&listResources);
  plat::RegisterResources(self, &listResources);
  for (auto _ : state) {
    const plat::Wnd dialog = plat::CreateDialogParam(self, 1, plat::NoWnd, nullptr, 0);
    for (const auto& line : lines) {
      // In a sorted list the new item may land anywhere, so the returned index is needed to put
      // the item data on the line just added, not on the last one.
      const auto index =
          plat::SendDlgItemMessage(dialog, 601, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(line.c_str()));
      plat::SendDlgItemMessage(dialog, 601, plat::LB_SETITEMDATA, static_cast<plat::WParam>(index), 1);
    }
    // Searches for the line added last: with ascending input the end of the sorted list, with
    // descending input its first item. The start index -1 means from the top.
    benchmark::DoNotOptimize(plat::SendDlgItemMessage(dialog, 601, plat::LB_FINDSTRINGEXACT, -1,
                                                      reinterpret_cast<plat::LParam>(lines.back().c_str())));
    plat::DestroyWindow(dialog);
  }
  plat::UnregisterResources(self, &listResources);
  // Turns the time into entries per second, which lets the three sizes be compared directly.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ListBoxFill)
    ->ArgNames({"order", "n"})
    ->ArgsProduct({{Ascending, Descending, Random}, {1000, 10000, 100000}})
    ->Unit(benchmark::kMillisecond);

// --- Code page conversion --------------------------------------------------------
void CodePageToWide(benchmark::State& state) {
  // The literal is split after \xd6 because a hex escape takes in all hex digits that follow, and
  // the b and e of "berg" are such digits.
  const std::string line =
      "\xc5sa \xd6"
      "berg-Lindqvist, Kontoret 08-1234567";
  for (auto _ : state) benchmark::DoNotOptimize(plat::AnsiToWide(line));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(CodePageToWide);

void CodePageToAnsi(benchmark::State& state) {
  const std::u16string line = u"\u00c5sa \u00d6berg-Lindqvist, Kontoret 08-1234567";
  for (auto _ : state) benchmark::DoNotOptimize(plat::WideToAnsi(line));
  // Counts UTF-16 units, one for each byte of the resulting text, so the rate compares with that
  // of the other direction.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(CodePageToAnsi);

// --- plovbook against cp and grep -c ----------------------------------------------
// Every tenth name with Swedish letters; the file in ascending, descending or shuffled order.
std::string PhonebookName(int i) {
  // The longest result for the counts used here is 20 characters, well within the 40. 9999 gives
  // "Efternamn009999 Anna", while 10 takes the Swedish form.
  char name[40];
  std::snprintf(name, sizeof name, i % 10 ? "Efternamn%06d Anna" : "\xd6sterberg%06d \xc5sa", i);
  return name;
}
// Adding to 1000000 keeps the part after 08 at seven digits: entry 42 gets 081000042.
std::string PhonebookNumber(int i) { return "08" + std::to_string(1000000 + i); }

// A name as a command line gives it: UTF-8 (the file holds windows-1252,
// whose letters here are those of Latin-1).
std::string CommandLineText(const std::string& fileText) {
  std::string utf8;
  for (const char c : fileText) {
    // Where char is signed, 0xD6 would be negative and pass the test for ASCII; the cast prevents
    // that.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      // Two bytes are enough for anything up to 0xFF. For 0xD6, the top two bits give 0xC3 and the
      // low six give 0x96.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

// Writes each combination of count and order once per process and then returns the stored path.
// The file is shared between benchmarks, so those that change a phonebook must work on a copy.
const std::string& PhonebookFile(int count, Order order) {
  static std::map<std::pair<int, int>, std::string> made;
  // A new key starts as an empty string, which marks the file as not yet made. References into a
  // map survive later insertions, so callers may keep the one returned.
  std::string& path = made[{count, order}];
  if (!path.empty()) return path;
  path = bench::ScratchFile("book-" + std::to_string(count) + "-" + std::to_string(order) + ".TFD");
  std::vector<int> entries(static_cast<std::size_t>(count));
  std::iota(entries.begin(), entries.end(), 0);
  if (order == Descending) std::reverse(entries.begin(), entries.end());
  if (order == Random) std::shuffle(entries.begin(), entries.end(), std::mt19937(1));
  std::string bytes = "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n";
  for (const int i : entries) {
    bytes += '\1';
    // A record starts with \1, ends with \4 and closes each field with \3. The literals are split
    // before each "0" because an octal escape takes up to three digits: "\30" would be one
    // character instead of a separator and a zero.
    bytes += PhonebookName(i) + "\3" + PhonebookNumber(i) + "\3" + std::string(4, '\3') +
             "0\3"
             "0\3"
             "\3"
             "0\3"
             "0\3"
             "\3\3\3\3\4";
  }
  bench::WriteFile(path, bytes);
  return path;
}

// The book is copied afresh before timing starts, since the function may be called again with
// another iteration count. Within one call the book grows by one entry a round.
void PlovbookAdd(benchmark::State& state) {
  const std::string book = bench::ScratchFile("add.TFD");
  std::filesystem::copy_file(PhonebookFile(static_cast<int>(state.range(0)), Ascending), book,
                             std::filesystem::copy_options::overwrite_existing);
  int added = 0;
  // The counter gives each round a new name, Ny0, Ny1 and so on, so no round repeats an entry.
  for (auto _ : state) {
    if (bench::Run({PLOVBOOK_PATH, "add", book, "--name", "Ny" + std::to_string(added++), "--number", "0701"}) != 0)
      state.SkipWithError("plovbook add failed");
  }
}
// Real time is used here and below because the work is done in another process, whose processor
// time is not this one's.
BENCHMARK(PlovbookAdd)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick for PlovbookAdd: copying the same file, over the same target each round.
void CpPhonebook(benchmark::State& state) {
  const std::string& book = PhonebookFile(static_cast<int>(state.range(0)), Ascending);
  for (auto _ : state) bench::Run({"cp", book, bench::ScratchFile("copy.TFD")});
}
BENCHMARK(CpPhonebook)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlovbookShowLast(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string& book = PhonebookFile(count, Ascending);
  // Needs no conversion to UTF-8: both counts end in 0, so the last entry ends in 9 and has a
  // plain ASCII name. For 10000 it is "Efternamn009999 Anna <081009999>".
  const std::string line = PhonebookName(count - 1) + " <" + PhonebookNumber(count - 1) + ">";
  for (auto _ : state)
    if (bench::Run({PLOVBOOK_PATH, "show", book, line}) != 0) state.SkipWithError("plovbook show failed");
}
BENCHMARK(PlovbookShowLast)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick for PlovbookShowLast: a scan of the same book for the same name.
void GrepCountLast(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string& book = PhonebookFile(count, Ascending);
  for (auto _ : state) bench::Run({"grep", "-c", PhonebookName(count - 1), book});
}
BENCHMARK(GrepCountLast)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Deletes the last entry each round, so that every round finds one.
void PlovbookDelete(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // A copy of its own, as the deletions would otherwise change the book the other benchmarks read.
  const std::string book = bench::ScratchFile("delete.TFD");
  std::filesystem::copy_file(PhonebookFile(count, Ascending), book, std::filesystem::copy_options::overwrite_existing);
  int last = count - 1;
  for (auto _ : state) {
    // Here the conversion is needed: counting down from 9999 soon reaches 9990, whose name has
    // Swedish letters.
    const std::string line = CommandLineText(PhonebookName(last)) + " <" + PhonebookNumber(last) + ">";
    --last;
    if (bench::Run({PLOVBOOK_PATH, "delete", book, line}) != 0) state.SkipWithError("plovbook delete failed");
  }
}
// The fixed 20 rounds bound what is deleted, so the book keeps nearly its full size; from 10000
// entries, 9999 down to 9980 go.
BENCHMARK(PlovbookDelete)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The listing fills the phonebook dialog's sorted list: the dialog's open.
void PlovbookList(benchmark::State& state) {
  // The order is argument 0 and the count argument 1, as ArgNames and ArgsProduct list them below.
  const std::string& book = PhonebookFile(static_cast<int>(state.range(1)), static_cast<Order>(state.range(0)));
  for (auto _ : state)
    if (bench::Run({PLOVBOOK_PATH, "list", book}) != 0) state.SkipWithError("plovbook list failed");
}
BENCHMARK(PlovbookList)
    ->ArgNames({"order", "n"})
    ->ArgsProduct({{Ascending, Descending, Random}, {10000, 100000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// --- plovhost against cp and Ghostscript ----------------------------------------
// A document of that many pages of text: "pdf", or "pxl", the stream as the
// host reads it, from its header on, without the PJL in front.
const std::string& Pages(int pages, const std::string& kind) {
  // Both kinds are made by the first call for a page count, whichever was asked for, and later
  // calls find them here.
  static std::map<std::pair<int, std::string>, std::string> made;
  std::string& path = made[{pages, kind}];
  if (!path.empty()) return path;
  const std::string name = "doc" + std::to_string(pages);
  const std::string ps = bench::ScratchFile(name + ".ps"), pdf = bench::ScratchFile(name + ".pdf");
  // Each page gets 51 lines, 13 points apart, with baselines from 707 down to 57. The gsave and
  // grestore around show bring the current point back to the line's start.
  bench::WriteFile(
      ps, "%!PS\n/Helvetica findfont 12 scalefont setfont\n1 1 " + std::to_string(pages) +
              " { pop 72 720 moveto 0 1 50 { pop 0 -13 rmoveto gsave "
              "(Lorem ipsum dolor sit amet, consectetur adipiscing elit) show grestore } for showpage } for\n");
  bench::Run({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite", "-sOutputFile=" + pdf, ps});
  made[{pages, "pdf"}] = pdf;
  const std::string gsOut = bench::ScratchFile(name + "-gs.pxl");
  // Made from the PDF rather than the PostScript, so that both kinds hold the same document.
  bench::Run({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pxlmono", "-sOutputFile=" + gsOut, pdf});
  std::ifstream in(gsOut, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  made[{pages, "pxl"}] = bench::ScratchFile(name + ".pxl");
  // Drops what precedes the stream header. If the header is not found, substr throws, so a failed
  // conversion does not yield a stream to measure.
  bench::WriteFile(made[{pages, "pxl"}], bytes.substr(bytes.find(") HP-PCL XL")));
  return made[{pages, kind}];
}
const std::string& TwentyPages(const std::string& kind) { return Pages(20, kind); }

// Ghostscript as the host runs it, with the host's device and options.
std::vector<std::string> GhostscriptAlone(const std::string& pdf) {
  // Writes to a file of its own, apart from the host's job.pxl, as the two take turns in the
  // paired benchmark.
  return {"gs",
          "-q",
          "-dSAFER",
          "-dBATCH",
          "-dNOPAUSE",
          "-sstdout=%stderr",
          "-sDEVICE=pxlmono",
          "-sOutputFile=" + bench::ScratchFile("gs-alone.pxl"),
          "-f" + pdf};
}

void PlovhostStream(benchmark::State& state) {
  // Fetched ahead of the loop, so that the Ghostscript runs of a first call stay out of the
  // timing.
  const std::string& stream = TwentyPages("pxl");
  for (auto _ : state)
    if (bench::Run({PLOVHOST_PATH, "print", "-o", bench::ScratchFile("job.pxl"), stream}) != 0)
      state.SkipWithError("plovhost print failed");
}
BENCHMARK(PlovhostStream)->Unit(benchmark::kMillisecond)->UseRealTime();

// What every print costs before its document: the program's start and both
// add-ons loaded (the table report prints a few lines more).
void PlovhostStart(benchmark::State& state) {
  for (auto _ : state)
    if (bench::Run({PLOVHOST_PATH, "tables"}) != 0) state.SkipWithError("plovhost tables failed");
}
BENCHMARK(PlovhostStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void CpStream(benchmark::State& state) {
  const std::string& stream = TwentyPages("pxl");
  for (auto _ : state) bench::Run({"cp", stream, bench::ScratchFile("copy.pxl")});
}
BENCHMARK(CpStream)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlovhostPdf(benchmark::State& state) {
  const std::string& pdf = TwentyPages("pdf");
  for (auto _ : state)
    if (bench::Run({PLOVHOST_PATH, "print", "-o", bench::ScratchFile("job.pxl"), pdf}) != 0)
      state.SkipWithError("plovhost print failed");
}
BENCHMARK(PlovhostPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two host cases again, each round beside its yardstick.
void PlovhostStreamBesideCp(benchmark::State& state) {
  const std::string& stream = TwentyPages("pxl");
  // Manual time reports what the loop itself sets; the wall clock would take in both commands of a
  // round.
  bench::RunPaired(state, {PLOVHOST_PATH, "print", "-o", bench::ScratchFile("job.pxl"), stream},
                   {"cp", stream, bench::ScratchFile("copy.pxl")});
}
BENCHMARK(PlovhostStreamBesideCp)->Unit(benchmark::kMillisecond)->UseManualTime();

// A letter of one page and a document of twenty.
void PlovhostPdfBesideGhostscript(benchmark::State& state) {
  // The twenty-page document is the one TwentyPages returns, so it is made once for all.
  const std::string& pdf = Pages(static_cast<int>(state.range(0)), "pdf");
  bench::RunPaired(state, {PLOVHOST_PATH, "print", "-o", bench::ScratchFile("job.pxl"), pdf}, GhostscriptAlone(pdf));
}
BENCHMARK(PlovhostPdfBesideGhostscript)
    ->ArgName("pages")
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void GhostscriptPdf(benchmark::State& state) {
  const std::string& pdf = TwentyPages("pdf");
  for (auto _ : state) bench::Run(GhostscriptAlone(pdf));
}
BENCHMARK(GhostscriptPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

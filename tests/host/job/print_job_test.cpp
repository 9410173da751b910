/*
 * Runs whole print jobs with a fake, a foreign and the real add-ons and checks the framed bytes
 * that come out. During a job the event callback hears of the document and its pages, and the
 * write callback adds the PJL lines; FakeEvent and FakeWrite meet in the job data, where one puts
 * a stamp and the other prints it, and both note what they saw in the global fake. SetUp resets
 * fake and points PLOV_WINDIR into a new scratch folder, so no test sees another's state. The
 * command tests start one layer up, at the argument list.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "addon_lookup.h"
#include "command/print_command.h"
#include "driver/addon_library.h"
#include "driver/host_context.h"
#include "driver/job_device.h"
#include "fax_records.h"
#include "host_protocol.h"
#include "job/print_job.h"
#include "plat/gdi.h"
#include "plat/system.h"
#include "render/pclxl_stream.h"
#include "support/file_bytes.h"
#include "support/real_addons.h"
#include "support/scratch_folder.h"

namespace {

// The PJL exit sequence, which opens and closes a job and also stands between the pages and the
// trailer.
const std::string Uel = "\x1B%-12345X";

std::string Whole(const PrintedJob& job) { return job.head + std::string(job.body()) + job.tail; }

// An add-on of the test's own, id 1388, that does through the host's services
// what the two real add-ons do: reads the job data at the first page, stamps
// it, hands it back, and writes a PJL line per phase that shows the stamp.
struct FakeAddOn {
  std::vector<int> events;
  std::vector<int> due;
  std::u16string documentName, printerName, portName;
  const FaxDocSettings* docSettingsSeen = nullptr;
  const void* faxRecordA = nullptr;
  int resultAtFirstPage = 1;
  bool abortAtFirstPage = false;
  std::string cutAtStart;  // a file another program cuts short when the document starts
};
// Global because the callbacks are plain function pointers and get nothing of the test's own to
// write to. Whoever runs a second job in one test must reset it first.
FakeAddOn fake;

std::int32_t FakeEvent(HostContext*, void* printer, void* dcPointer, std::int32_t event, std::int32_t, void* in,
                       std::int32_t, void*) {
  fake.events.push_back(event);
  const auto dc = static_cast<plat::Hdc>(dcPointer);
  // The cut comes when the document starts, so the job is already under way but its pages are not
  // yet written out.
  if (event == 5 && !fake.cutAtStart.empty()) std::filesystem::resize_file(fake.cutAtStart, 100);
  if (event == 5) {
    // For this event the input is a pointer to a pointer to the document info, hence the two
    // steps.
    fake.documentName = (*static_cast<plat::DocInfo**>(in))->documentName;
    std::uint32_t needed = 0;
    // The first call has no buffer and only asks for the size; the second fills one of that size.
    plat::GetPrinterW(static_cast<plat::Hprinter>(printer), 2, nullptr, 0, &needed);
    // Counted in 8-byte words, rounded up, so that the buffer is aligned for the pointers in the
    // record. A need of 100 bytes gives 13 words, or 104 bytes.
    std::vector<std::uint64_t> info((needed + 7) / 8);
    if (plat::GetPrinterW(static_cast<plat::Hprinter>(printer), 2, info.data(), needed, &needed)) {
      // The names are copied into strings of their own, since info is gone when the callback
      // returns.
      fake.printerName = reinterpret_cast<plat::PrinterInfo2*>(info.data())->printerName;
      fake.portName = reinterpret_cast<plat::PrinterInfo2*>(info.data())->portName;
    }
  }
  if (event != 6) return 1;
  const int due = plat::ExtEscape(dc, EscapeStartPageWorkDue, 0, nullptr, 0, nullptr);
  fake.due.push_back(due);
  // The work is due at the first page only. A document of two pages gives 1 and then 0, so the
  // stamp is set once.
  if (due != 1) return 1;
  // Size, read and store go in this order: the read needs a buffer of the full size, and the same
  // bytes are handed back whole. Reading passes the buffer as output, storing passes it as input.
  const int size = plat::ExtEscape(dc, EscapeJobDataSize, 0, nullptr, 0, nullptr);
  std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
  plat::ExtEscape(dc, EscapeReadJobData, 0, nullptr, size, data.data());
  auto* host = reinterpret_cast<HostJobData*>(data.data());
  // The record is found by its offset from the start of the data, which holds in this copy too.
  // The job does not see the stamp until the copy is stored below.
  std::strcpy(RecordAt<HostPrinterSettings>(data.data(), host->printerSettingsOffset)->accountStamp, "anna\\PC7");
  plat::ExtEscape(dc, EscapeStoreJobData, size, data.data(), 0, nullptr);
  // The result stays 1 in the test that aborts, so there only the abort can stop the job.
  if (fake.abortAtFirstPage) plat::AbortDoc(dc);
  return fake.resultAtFirstPage;
}

// Reports one PJL line per phase. The stamp in it shows that what FakeEvent stored at the first
// page has reached the data the writer is given.
std::int32_t FakeWrite(HostContext* context, HostWriter* writer, void* jobData, std::int32_t, std::int32_t id,
                       std::int32_t phase, std::int32_t suppress, FaxDocSettings* doc, std::int32_t) {
  const ModuleControlBlock* block = GetFaxAddonMCB(context);
  fake.docSettingsSeen = doc;
  // The record's place is worked out here from the add-on's own control block. The test compares
  // it with the doc argument, which shows that both lead to the same record even when another
  // add-on comes first in the list.
  fake.faxRecordA = RecordAt<FaxDocSettings>(jobData, block->recordAOffset);
  auto* host = static_cast<HostJobData*>(jobData);
  const std::string line = "@PJL COMMENT phase " + std::to_string(phase) + " id " + std::to_string(id) + " suppress " +
                           std::to_string(suppress) + " stamp " +
                           RecordAt<HostPrinterSettings>(jobData, host->printerSettingsOffset)->accountStamp + "\r\n";
  // The length is passed along, so the string's closing zero does not end up in the job.
  writer->write(writer, 1, line.data(), static_cast<std::int32_t>(line.size()));
  return 1;
}

// constinit makes the compiler build the table, so it is complete before any code runs. The id is
// what makes the job treat it as the fax add-on.
constinit const AddOnTable fakeTable{.magic = AddOnTableMagic,
                                     .tableSize = sizeof(AddOnTable),
                                     .constantOne = 1,
                                     .addOnId = FaxAddOnId,
                                     .recordASize = sizeof(FaxDocSettings),
                                     .recordCSize = sizeof(FaxSendSettings),
                                     .recordADefault = &DefaultFaxDS,
                                     .recordCDefault = &DefaultFaxSS,
                                     .writeCallback = &FakeWrite,
                                     .documentEventCallback = &FakeEvent};

class PrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake = FakeAddOn{};
    ASSERT_FALSE(folder.path().empty());
    // The folder is only named here, not made. Tests that want saved settings in it create it
    // first.
    plat::SetSetting("PLOV_WINDIR", folder.file("windows"));
    request.input = SAMPLE_PDF;
    request.documentName = u"Rapport";
    request.settings.printer.name = "Plov 1";
    request.settings.printer.port = "IP_10.1.2.3";
  }
  // The setting outlives the fixture, while the scratch folder it names does not.
  void TearDown() override { plat::ClearSetting("PLOV_WINDIR"); }

  // What stands between the host's "@PJL" line and the language switch.
  static std::string HeaderOf(const std::string& job) {
    const std::string start = Uel + "@PJL\r\n";
    const auto enter = job.find("@PJL ENTER LANGUAGE=PCLXL\r\n");
    // A job without its frame gives a text that no expected header equals, so it cannot pass for a
    // job whose header is empty.
    if (!job.starts_with(start) || enter == std::string::npos) return "<no frame>";
    return job.substr(start.size(), enter - start.size());
  }

  ScratchFolder folder;
  PrintJobRequest request;
  std::string error;
};

TEST_F(PrintJobTest, AForeignAddOnFirstAndTheFaxAddOnsWorkThroughTheJobData) {
  const auto job = RunPrintJob({ForeignAddOnTable(), &fakeTable}, request, error);
  ASSERT_TRUE(job) << error;
  EXPECT_EQ(job->pages, 2);
  // One event 5 for the document, then one event 6 for each of its two pages.
  EXPECT_EQ(fake.events, (std::vector<int>{5, 6, 6}));
  EXPECT_EQ(fake.due, (std::vector<int>{1, 0}));
  EXPECT_EQ(fake.documentName, u"Rapport");
  EXPECT_EQ(fake.printerName, u"Plov 1");
  EXPECT_EQ(fake.portName, u"IP_10.1.2.3");
  // The fax add-on's block is the second; its record A is what the writer gets.
  EXPECT_EQ(static_cast<const void*>(fake.docSettingsSeen), fake.faxRecordA);

  const std::string s = Whole(*job);
  EXPECT_EQ(HeaderOf(s),
            "@PJL COMMENT phase 0 id 1388 suppress 0 stamp anna\\PC7\r\n"
            "@PJL COMMENT phase 1 id 1388 suppress 0 stamp anna\\PC7\r\n");
  // 27 is the length of the language line with its line end, so pages is the first byte after it,
  // where the PCL XL header must begin at once.
  const auto pages = s.find("@PJL ENTER LANGUAGE=PCLXL\r\n") + 27;
  EXPECT_EQ(s.compare(pages, 12, ") HP-PCL XL;"), 0);
  // Phase 2 is written after the pages, so its line needs an exit sequence before it to leave PCL
  // XL and another after it to end the job.
  const std::string tail = Uel + "@PJL COMMENT phase 2 id 1388 suppress 0 stamp anna\\PC7\r\n" + Uel;
  ASSERT_TRUE(s.ends_with(tail));
  // The tail is cut off first, so the page count comes from the PCL XL bytes alone.
  const auto stream = FindPclXlStream(std::string_view(s).substr(pages, s.size() - tail.size() - pages));
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->pages, 2);
}

TEST_F(PrintJobTest, AListWithoutTheFaxAddOnGivesTheBareFrame) {
  const auto job = RunPrintJob({ForeignAddOnTable()}, request, error);
  ASSERT_TRUE(job) << error;
  EXPECT_EQ(HeaderOf(job->head), "");
  // The two sequences enclose an empty trailer: they are written even when no add-on has a line to
  // put between them.
  EXPECT_EQ(job->tail, Uel + Uel);
  EXPECT_TRUE(fake.events.empty());
}

TEST_F(PrintJobTest, AnAddOnThatFailsOrAbortsTheJobStopsIt) {
  for (bool abort : {false, true}) {
    // SetUp runs once for the whole test, so the second round would otherwise start with the first
    // one's events.
    fake = FakeAddOn{};
    fake.abortAtFirstPage = abort;
    // One cause at a time: the first round returns -1 without aborting, the second aborts but
    // returns 1.
    fake.resultAtFirstPage = abort ? 1 : -1;
    EXPECT_FALSE(RunPrintJob({&fakeTable}, request, error));
    EXPECT_NE(error.find("avbröt"), std::string::npos) << error;
    // The list ends at the first page, so the second page is never announced.
    EXPECT_EQ(fake.events, (std::vector<int>{5, 6}));
  }
}

TEST_F(PrintJobTest, DocumentsOfOtherKindsAreRefusedAndPclXlPassesUnchanged) {
  WriteBytes(folder.file("letter.txt"), "Hej!\n");
  request.input = folder.file("letter.txt");
  EXPECT_FALSE(RunPrintJob({&fakeTable}, request, error));
  EXPECT_NE(error.find("varken PDF, PostScript eller PCL XL"), std::string::npos) << error;

  request.input = SAMPLE_PDF;
  const auto rendered = RunPrintJob({ForeignAddOnTable()}, request, error);
  ASSERT_TRUE(rendered) << error;
  const std::string frame = Uel + "@PJL\r\n@PJL ENTER LANGUAGE=PCLXL\r\n";
  EXPECT_EQ(rendered->head, frame);
  // Pages made by the first job serve as the document of the second. The last comparison then
  // proves that PCL XL input gets a new frame and is otherwise kept byte for byte.
  const std::string pclxl(rendered->body());
  WriteBytes(folder.file("pages.pxl"), pclxl);
  request.input = folder.file("pages.pxl");
  const auto passed = RunPrintJob({ForeignAddOnTable()}, request, error);
  ASSERT_TRUE(passed) << error;
  EXPECT_EQ(Whole(*passed), frame + pclxl + Uel + Uel);
}

// The PJL header of the real add-ons: whatever they write, it is PJL lines.
class RealAddOnsJob : public PrintJobTest {
 protected:
  void SetUp() override {
    PrintJobTest::SetUp();
    // A failed ASSERT inside load() only leaves load(). This wrapper makes SetUp stop as well, so
    // no test body runs without the libraries.
    ASSERT_NO_FATAL_FAILURE(addOns.load());
  }
  RealAddOns addOns;
  // The references are bound when the fixture is built, before SetUp calls load(), so their tables
  // are to be read in the test body and no earlier.
  const AddOnLibrary& ui = addOns.ui;
  const AddOnLibrary& render = addOns.render;
};

TEST_F(RealAddOnsJob, APdfThroughGhostscriptGivesAFramedPclXlJob) {
  for (int mode : {0, OutputModeSecure, OutputModeSample}) {
    request.settings.job.outputMode = mode;
    // The key is set in all three modes. RunPrintJob takes that; it is the print command that
    // refuses a key for a job that is not secure.
    request.holdKey = "1234";
    const auto job = RunPrintJob({ui.table, render.table}, request, error);
    ASSERT_TRUE(job) << error;
    const std::string s = Whole(*job);
    ASSERT_TRUE(s.starts_with(Uel + "@PJL\r\n"));
    std::istringstream header(HeaderOf(s));
    for (std::string line; std::getline(header, line);) {
      EXPECT_TRUE(line.starts_with("@PJL ")) << line;
      // The length 2 is needed: without it the string would end at the zero, and only the escape
      // would be looked for. An escape in a header line could begin an exit sequence and end the
      // header early.
      EXPECT_EQ(line.find_first_of(std::string("\x1B\0", 2)), std::string::npos) << line;
    }
    // getline gives a last line the same way with or without its line end, so that is checked
    // here. An open line would run into the language line.
    EXPECT_TRUE(HeaderOf(s).empty() || HeaderOf(s).ends_with("\n"));
    const auto pages = s.find("@PJL ENTER LANGUAGE=PCLXL\r\n");
    EXPECT_EQ(s.compare(pages + 27, 12, ") HP-PCL XL;"), 0);
    EXPECT_TRUE(s.ends_with(Uel));
    EXPECT_EQ(job->pages, 2);
  }
}

class PrintCommandTest : public PrintJobTest {
 protected:
  // Returns 2 for a command line that cannot be read, as the program's exit status, and otherwise
  // what RunPrintCommand returns. The streams out and messages keep growing from run to run, so a
  // test with several runs clears them in between.
  int run(const std::vector<std::string>& args, const std::string& standardInput = "") {
    std::string parseError;
    const auto options = ParsePrintOptions(args, parseError);
    if (!options) {
      messages << parseError;
      return 2;
    }
    std::istringstream in(standardInput);
    return RunPrintCommand(*options, {ForeignAddOnTable(), &fakeTable}, in, out, messages);
  }
  std::ostringstream out, messages;
};

TEST_F(PrintCommandTest, AMissingGhostscriptIsReportedAndLeavesNoFile) {
  const std::string output = folder.file("jobs/job.prn");
  // With the folder in place the job file could be written, so the failure is Ghostscript's alone,
  // and an empty folder means that not even a partial file remains.
  std::filesystem::create_directory(folder.file("jobs"));
  EXPECT_EQ(run({"-o", output, "--set", "Ghostscript=" + folder.file("no/gs"), SAMPLE_PDF}), 1);
  EXPECT_NE(messages.str().find("Ghostscript hittades inte"), std::string::npos) << messages.str();
  EXPECT_TRUE(std::filesystem::is_empty(folder.file("jobs")));
  // The failure comes before the add-ons hear of any document.
  EXPECT_TRUE(fake.events.empty());
}

TEST_F(PrintCommandTest, AFailingGhostscriptLeavesNoFile) {
  // The first line gets the file accepted as PostScript, so it reaches Ghostscript, which stops at
  // the unknown name.
  WriteBytes(folder.file("broken.ps"), "%!PS\n/nosuchoperator load exec\n");
  std::filesystem::create_directory(folder.file("jobs"));
  EXPECT_EQ(run({"-o", folder.file("jobs/job.prn"), folder.file("broken.ps")}), 1);
  EXPECT_NE(messages.str().find("Ghostscript kunde inte återge dokumentet"), std::string::npos) << messages.str();
  EXPECT_TRUE(std::filesystem::is_empty(folder.file("jobs")));
}

// The pages are written from the document's file as it lies: when another
// program cuts it short meanwhile, no job is made of what is left.
TEST_F(PrintCommandTest, ADocumentCutShortWhileItPrintsGivesNoJob) {
  // A PCL XL document is wanted here, since its own bytes become the job's pages. One is made from
  // the sample first.
  const auto rendered = RunPrintJob({ForeignAddOnTable()}, request, error);
  ASSERT_TRUE(rendered) << error;
  const std::string document = folder.file("pages.pxl");
  std::filesystem::create_directory(folder.file("jobs"));
  for (const std::string& output : {folder.file("jobs/job.prn"), std::string("-")}) {
    // Written anew each round, because the round before cut it to 100 bytes.
    WriteBytes(document, rendered->body());
    fake.cutAtStart = document;
    out.str("");
    messages.str("");
    EXPECT_EQ(run({"-o", output, document}), 1) << output;
    EXPECT_NE(messages.str().find("ändrades medan jobbet"), std::string::npos) << messages.str();
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("jobs"))) << output;
  }
}

TEST_F(PrintCommandTest, TheHoldKeyComesFromStandardInputAndIsNeverStoredOrShown) {
  const std::string output = folder.file("secure.prn");
  ASSERT_EQ(run({"-o", output, "--set", "OutputMode=1", "--hold-key-file", "-", SAMPLE_PDF}, "9876\n"), 0)
      << messages.str();
  EXPECT_EQ(messages.str().find("9876"), std::string::npos);
  for (const char* file : {"PLOVPRN.INI", "PLOVJOB.INI"}) {
    const std::string saved = ReadBytes(folder.file(std::string("windows/") + file));
    // The files must hold something first; the key's absence from an empty one would prove
    // nothing.
    EXPECT_FALSE(saved.empty()) << file;
    EXPECT_EQ(saved.find("9876"), std::string::npos) << file;
  }
  // The whole set is compared, so any right for group or others fails.
  EXPECT_EQ(std::filesystem::status(output).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Standard output gets the request id and nothing else.
  EXPECT_EQ(out.str(),
            "begäran-id är " + output + " (2 sidor, " + std::to_string(ReadBytes(output).size()) + " byte)\n");
}

TEST_F(PrintCommandTest, HoldKeyMistakesAreRefusedWithoutEchoingTheKey) {
  struct Case {
    std::vector<std::string> args;
    std::string input, message;
  };
  const Case cases[] = {
      {{"-o", "-", "--hold-key", "1234", SAMPLE_PDF}, "", "aldrig från kommandoraden"},
      {{"-o", "-", "--set", "OutputMode=1", SAMPLE_PDF}, "", "kräver en kod"},
      {{"-o", "-", "--set", "OutputMode=1", "--hold-key-file", "-", SAMPLE_PDF}, "12345\n", "fyra siffror"},
      {{"-o", "-", "--set", "OutputMode=1", "--hold-key-file", "-", SAMPLE_PDF}, "\n", "fyra siffror"},
      {{"-o", "-", "--set", "OutputMode=1", "--hold-key-file", "-", SAMPLE_PDF}, "12a4\n", "fyra siffror"},
      {{"-o", "-", "--set", "OutputMode=2", "--hold-key-file", "-", SAMPLE_PDF}, "1234\n", "bara till säker"},
  };
  for (const Case& c : cases) {
    messages.str("");
    // Any failure counts, since a refused command line and a refused job have different exit
    // statuses.
    EXPECT_NE(run(c.args, c.input), 0);
    EXPECT_NE(messages.str().find(c.message), std::string::npos) << messages.str();
    // The search for "1234" also finds the five-digit key "12345".
    EXPECT_EQ(messages.str().find("1234"), std::string::npos) << messages.str();
    // The job was to go to standard output, so nothing of it may have been written before the
    // refusal.
    EXPECT_TRUE(out.str().empty());
  }
}

TEST_F(PrintCommandTest, SettingsFromTheFilesAndOneJobsOverrides) {
  std::filesystem::create_directory(folder.file("windows"));
  WriteBytes(folder.file("windows/PLOVJOB.INI"), "; saved\nOutputMode=2\nUserID=berit\nCopies=3\n");
  // The job takes one copy although the file says three.
  ASSERT_EQ(run({"-o", "-", "--set", "Copies=1", SAMPLE_PDF}), 0) << messages.str();
  EXPECT_TRUE(out.str().starts_with(Uel + "@PJL\r\n"));
  // The saved file is left as it was.
  EXPECT_EQ(ReadBytes(folder.file("windows/PLOVJOB.INI")), "; saved\nOutputMode=2\nUserID=berit\nCopies=3\n");

  struct Case {
    std::string file, text, message;
  };
  // Several cases sit right at a limit: 0 copies is one below the least, and the user id has 25
  // letters where 24 are allowed. Name is a known setting but stands in the wrong file, which has
  // its own message.
  const Case cases[] = {
      {"PLOVJOB.INI", "Copies=0\n", "Copies ska vara ett heltal från 1 till 999"},
      {"PLOVJOB.INI", "Password=1234\n", "okänd inställning"},
      {"PLOVJOB.INI", "Name=x\n", "hör hemma i den andra filen"},
      {"PLOVJOB.INI", "UserID=abcdefghijklmnopqrstuvwxy\n", "högst 24 tecken"},
      {"PLOVPRN.INI", "FaxPageOffered\n", "NAMN=VÄRDE"},
  };
  for (const Case& c : cases) {
    // Both files go before each case, so that the message can only come from the one written next.
    std::filesystem::remove(folder.file("windows/PLOVJOB.INI"));
    std::filesystem::remove(folder.file("windows/PLOVPRN.INI"));
    WriteBytes(folder.file("windows/" + c.file), c.text);
    messages.str("");
    EXPECT_EQ(run({"-o", "-", SAMPLE_PDF}), 1) << c.text;
    EXPECT_NE(messages.str().find(c.message), std::string::npos) << messages.str();
  }
}

}  // namespace

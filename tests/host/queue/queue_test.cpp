// Printing through a real scheduler: plovhost's jobs to a raw queue, and the
// queue whose filter runs both add-ons for any application's job.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "private_scheduler.h"
#include "support/scratch_folder.h"
#include "render/pclxl_stream.h"
#include "support/printed_sheets.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary, so the result can be compared byte for byte with what the device received; a
// file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The request id lp and plovhost print: "PLOV-12" gives 12, else 0.
int JobId(const std::string& output, const std::string& queue) {
  std::smatch match;
  // The queue name becomes part of the pattern as it stands, so it must hold no characters special
  // to a regular expression. The first match counts, and reading stops at the first character that
  // is no digit: "RAW-12 (2 sidor" gives 12.
  return std::regex_search(output, match, std::regex(queue + "-([0-9]+)")) ? std::stoi(match[1]) : 0;
}

class QueueTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    scheduler_ = std::make_unique<PrivateScheduler>();
    device_ = std::make_unique<LoopbackDevice>();
    jobsSeen_ = 0;
    windowsDir_ = std::make_unique<ScratchFolder>("plov-queue");
    windows_ = windowsDir_->path();
    // The clock and names the host and the queue's filter both see.
    setenv("PLOV_WINDIR", windows_.c_str(), 1);
    setenv("PLOV_LOCAL_TIME", "2026-12-21 08:05:00", 1);
    setenv("PLOV_COMPUTER_NAME", "PC7", 1);
    started_ = scheduler_->start(PLOVFILTER_PATH, why_, {"PLOV_LOCAL_TIME", "PLOV_COMPUTER_NAME"}) &&
               scheduler_->addQueue("RAW", device_->port(), "", why_) &&
               scheduler_->addQueue("PLOV", device_->port(), PLOV_PPD_PATH, why_);
  }
  static void TearDownTestSuite() {
    scheduler_.reset();
    device_.reset();
    windowsDir_.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(started_) << "the tests need a scheduler of their own and could not start one: " << why_;
  }
  // The next job the device receives.
  std::string nextJob() { return device_->job(++jobsSeen_); }
  // Prints through the queue with lp as user anna; the request id.
  int lp(const std::vector<std::string>& options, const std::string& document = SAMPLE_PDF) {
    std::vector<std::string> argv = {"lp", "-U", "anna", "-d", "PLOV", "-t", "brev.pdf"};
    for (const std::string& option : options) {
      argv.push_back("-o");
      argv.push_back(option);
    }
    argv.push_back(document);
    const ProgramRun run = RunProgram(argv);
    EXPECT_EQ(run.status, 0) << run.err;
    return JobId(run.out, "PLOV");
  }

  static std::unique_ptr<PrivateScheduler> scheduler_;
  static std::unique_ptr<LoopbackDevice> device_;
  static std::unique_ptr<ScratchFolder> windowsDir_;
  static std::string windows_, why_;
  static bool started_;
  static int jobsSeen_;
};
std::unique_ptr<PrivateScheduler> QueueTest::scheduler_;
std::unique_ptr<LoopbackDevice> QueueTest::device_;
std::unique_ptr<ScratchFolder> QueueTest::windowsDir_;
std::string QueueTest::windows_, QueueTest::why_;
bool QueueTest::started_ = false;
int QueueTest::jobsSeen_ = 0;

// plovhost's jobs to a queue go through the scheduler's client library,
// which only the 64-bit build has.
#if PLOV_CUPS_CLIENT
TEST_F(QueueTest, PlovhostDeliversToTheQueueWhatItWritesToAFile) {
  const std::string file = windows_ + "/job.prn";
  ProgramRun toFile = RunProgram({PLOVHOST_PATH, "print", "-o", file, SAMPLE_PDF});
  ASSERT_EQ(toFile.status, 0) << toFile.err;

  ProgramRun toQueue = RunProgram({PLOVHOST_PATH, "print", "-d", "RAW", SAMPLE_PDF});
  ASSERT_EQ(toQueue.status, 0) << toQueue.err;
  const int id = JobId(toQueue.out, "RAW");
  EXPECT_EQ(toQueue.out, "begäran-id är RAW-" + std::to_string(id) + " (2 sidor, " +
                             std::to_string(ReadAll(file).size()) + " byte)\n");
  EXPECT_EQ(nextJob(), ReadAll(file));
  EXPECT_TRUE(scheduler_->waitCompleted("RAW", id));
}

#endif

TEST_F(QueueTest, EachOutputModeReachesTheDeviceThroughTheFilter) {
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> present, absent;
  } cases[] = {
      {{"PLOVOutputMode=Normal"}, {"@PJL JOBINFO ACCTUSER=\"@anna\\PC7\"\r\n"}, {"HOLD"}},
      {{"PLOVOutputMode=Sample", "PLOVUserID=Custom.anna"},
       {"@PJL SET USERNAME=\"anna\"\r\n", "@PJL SET JOBNAME=\"brev.pdf\"\r\n", "@PJL SET HOLD=PROOF\r\n"},
       {"HOLDKEY"}},
      {{"PLOVOutputMode=Secure", "PLOVUserID=Custom.anna", "PLOVHoldKey=Custom.4711"},
       {"@PJL SET HOLDKEY=\"4711\"\r\n", "@PJL SET HOLD=STORE\r\n"},
       {}},
      {{"PLOVOutputMode=Secure", "PLOVUserID=Custom.anna", "job-password=0815"}, {"@PJL SET HOLDKEY=\"0815\"\r\n"}, {}},
      {{"PLOVOutputMode=Sample", "copies=3"}, {"@PJL SET QTY=3\n"}, {}},
      // Values as the scheduler and the print dialogs write them.
      {{"PLOVOutputMode=sample", "PLOVUserID=berit", "PLOVJobMonitor", "noPLOVFaxHeader"},
       {"@PJL SET USERNAME=\"berit\"\r\n", "@PJL SET HOLD=PROOF\r\n"},
       {}},
      {{"PLOVOutputMode=Secure", "PLOVUserID=None", "PLOVHoldKey=4711", "PLOVFaxHeader=false", "PLOVJobMonitor=off"},
       {"@PJL SET USERNAME=\"anna\"\r\n", "@PJL SET HOLDKEY=\"4711\"\r\n", "@PJL SET HOLD=STORE\r\n"},
       {}},
      // Without a user ID the device files the print under the job's user.
      {{"PLOVOutputMode=Sample"}, {"@PJL SET USERNAME=\"anna\"\r\n"}, {"USERNAME=\"\""}},
      // A key whose output mode was lost is still held.
      {{"job-password=2468"}, {"@PJL SET HOLDKEY=\"2468\"\r\n", "@PJL SET HOLD=STORE\r\n"}, {}},
      // The scheduler's fax convention and the queue's own recipient list.
      {{"phone=555", "plov-recipient=\"Anna <556>;#5\"", "plov-delay=08:05"},
       {"@PJL TELRIN FAXNUM = 555{20}{30}\n", "@PJL TELRIN FAXNUM = 556{20}{30}\n", "@PJL TELRIN FAXNUM = '005'\n",
        "@PJL TELRIN DELAYSEND = 08:05\n"},
       {"HOLD"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.front() + (c.options.size() > 1 ? " " + c.options.back() : ""));
    const int id = lp(c.options);
    const std::string job = nextJob();
    const std::string header = job.substr(0, job.find("ENTER LANGUAGE"));
    for (const std::string& line : c.present) EXPECT_NE(job.find(line), std::string::npos) << line << " in\n" << header;
    for (const std::string& text : c.absent) EXPECT_EQ(job.find(text), std::string::npos) << text;
    EXPECT_TRUE(scheduler_->waitCompleted("PLOV", id));
  }
}

// A job the filter or the add-ons refuse stops with an ERROR line naming
// why, nothing of it reaches the device, and the queue goes on with the next.
TEST_F(QueueTest, ARefusedJobFailsWithItsReasonAndTheNextPrints) {
  const struct {
    std::vector<std::string> options;
    std::string reason;
  } cases[] = {
      {{"plov-recipient=\"Bo <12\xC3\xA9"
        "3>\""},
       "plov-recipient=\"Bo <12\xC3\xA9"
       "3>\": tecknet \"\xC3\xA9\" tas inte emot"},
      {{"PLOVOutputMode=Fax"}, "faxjobbet har inga mottagare"},
      {{"PLOVOutputMode=Secure", "PLOVUserID=Custom.anna"}, "s\xC3\xA4ker utskrift kr\xC3\xA4ver en kod"},
      {{"PLOVOutputMode=Secure", "PLOVHoldKey=Custom.12345"},
       "PLOVHoldKey: koden f\xC3\xB6r s\xC3\xA4ker utskrift ska vara fyra siffror (0-9)"},
      {{"job-password=12"}, "job-password: koden f\xC3\xB6r s\xC3\xA4ker utskrift ska vara fyra siffror (0-9)"},
      {{"PLOVOutputMode=Normal", "job-password=1234"},
       "job-password: en kod h\xC3\xB6r bara till s\xC3\xA4ker utskrift"},
      {{"PLOVJobMonitor=kanske"}, "PLOVJobMonitor: ok\xC3\xA4nt val \"kanske\""},
      {{"PLOVOutputMode=Secret"}, "PLOVOutputMode: ok\xC3\xA4nt val \"Secret\""},
  };
  const int before = device_->received();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const int id = lp(c.options);
    EXPECT_TRUE(scheduler_->waitForLog(id, "] " + c.reason)) << scheduler_->jobLog(id);
    EXPECT_TRUE(scheduler_->waitForLog(id, "Job stopped due to filter errors"));
  }
  const int next = lp({"PLOVOutputMode=Normal"});
  EXPECT_NE(nextJob().find("@PJL JOBINFO ACCTUSER"), std::string::npos);
  EXPECT_TRUE(scheduler_->waitCompleted("PLOV", next));
  EXPECT_EQ(device_->received(), before + 1);
}

// A print dialog's job as it came from a GTK application's dialog (the
// fixture holds the option strings it sent), submitted again with those
// options: each reaches the device as asked, every page and copy of it.
TEST_F(QueueTest, APrintDialogsJobsComeOutAsAsked) {
  const struct {
    std::string job;
    std::vector<std::string> extra, present;
    int streamPages, sheets;
  } expected[] = {
      {"normal", {}, {"@PJL JOBINFO ACCTUSER=\"@anna\\PC7\"\r\n"}, 2, 2},
      {"secure",
       {},
       {"@PJL SET USERNAME=\"anna\"\r\n", "@PJL SET HOLDKEY=\"4711\"\r\n", "@PJL SET HOLD=STORE\r\n"},
       2,
       2},
      {"sample", {}, {"@PJL SET USERNAME=\"berit\"\r\n", "@PJL SET HOLD=PROOF\r\n", "@PJL SET QTY=1\n"}, 2, 2},
      {"fax",
       {"phone=555"},
       {"@PJL TELRIN FAXNUM = 555{20}{30}\n", "@PJL TELRIN FAXRES = FINE\r\n", "@PJL TELRIN TXHDR = ON\n"},
       2,
       2},
      {"collated", {}, {"@PJL JOBINFO ACCTUSER"}, 6, 6},
      {"uncollated", {}, {"@PJL JOBINFO ACCTUSER"}, 2, 6},
  };
  std::map<std::string, std::pair<std::string, std::string>> sent;  // job: copies, options
  std::istringstream fixture(ReadAll(GTK_PRINT_OPTIONS));
  for (std::string line; std::getline(fixture, line);) {
    if (line.empty() || line.starts_with("#")) continue;
    const std::size_t tab = line.find('\t'), second = line.find('\t', tab + 1);
    sent[line.substr(0, tab)] = {line.substr(tab + 1, second - tab - 1), line.substr(second + 1)};
  }
  for (const auto& e : expected) {
    SCOPED_TRACE(e.job);
    ASSERT_EQ(sent.count(e.job), 1u);
    std::vector<std::string> argv = {
        "lp", "-U", "anna", "-d", "PLOV", "-t", "brev", "-n", sent[e.job].first, "-o", sent[e.job].second};
    for (const std::string& option : e.extra) argv.insert(argv.end(), {"-o", option});
    argv.push_back(SAMPLE_PDF);
    const ProgramRun run = RunProgram(argv);
    ASSERT_EQ(run.status, 0) << run.err;
    const int id = JobId(run.out, "PLOV");
    const std::string job = nextJob();
    const std::string header = job.substr(0, job.find("ENTER LANGUAGE"));
    for (const std::string& text : e.present)
      EXPECT_NE(header.find(text), std::string::npos) << text << " in\n" << header;
    EXPECT_EQ(header.find("USERNAME=\"\""), std::string::npos);
    const std::optional<PclXlStream> stream = FindPclXlStream(job.substr(job.find(") HP-PCL XL")));
    ASSERT_TRUE(stream) << scheduler_->jobLog(id);
    EXPECT_EQ(stream->pages, e.streamPages);
    EXPECT_EQ(PrintedSheets(job, stream->pages), e.sheets);
    EXPECT_TRUE(scheduler_->waitCompleted("PLOV", id));
  }
}

// One IPP attribute: its value tag, name and value, as RFC 8010 lays them out.
std::string IppAttribute(char tag, const std::string& name, const std::string& value) {
  auto length = [](std::size_t n) { return std::string{static_cast<char>(n >> 8), static_cast<char>(n & 0xFF)}; };
  return tag + length(name.size()) + name + length(value.size()) + value;
}

// Submits a Print-Job request over HTTP as an IPP client does; the job's id, or 0.
int SubmitPrintJob(const std::string& server, const std::string& attributes, const std::string& document) {
  const std::string uri = "ipp://" + server + "/printers/PLOV";
  std::string body = std::string("\x02\x00\x00\x02\x00\x00\x00\x01\x01", 9) +
                     IppAttribute('\x47', "attributes-charset", "utf-8") +
                     IppAttribute('\x48', "attributes-natural-language", "en") +
                     IppAttribute('\x45', "printer-uri", uri) + IppAttribute('\x42', "requesting-user-name", "anna") +
                     IppAttribute('\x49', "document-format", "application/pdf") + attributes + "\x03" + document;
  const std::size_t colon = server.rfind(':');
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(server.substr(colon + 1))));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return 0;
  }
  const std::string request = "POST /printers/PLOV HTTP/1.1\r\nHost: " + server +
                              "\r\nContent-Type: application/ipp\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body;
  for (std::size_t sent = 0; sent < request.size();) {
    const ssize_t n = write(fd, request.data() + sent, request.size() - sent);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  std::string response;
  char block[4096];
  for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) response.append(block, static_cast<std::size_t>(n));
  close(fd);
  const std::string jobId = std::string("\x21\x00\x06job-id\x00\x04", 11);
  const std::size_t at = response.find(jobId);
  if (at == std::string::npos || at + jobId.size() + 4 > response.size()) return 0;
  int id = 0;
  for (std::size_t i = 0; i < 4; ++i) id = id << 8 | static_cast<unsigned char>(response[at + jobId.size() + i]);
  return id;
}

// A job password as IPP clients send it, an octet string that may hold a
// NUL: the scheduler's option string ends there (after the backslash it
// escapes the NUL with), and the output mode after it is lost. What is
// left is no key: the job is refused, never printed in the open.
TEST_F(QueueTest, AJobPasswordCutByANulNeverPrintsInTheOpen) {
  const int before = device_->received();
  for (const std::string& password : {std::string("12\0"
                                                  "34",
                                                  5),
                                      std::string("1234\0"
                                                  "5",
                                                  6)}) {
    const std::string attributes =
        IppAttribute('\x30', "job-password", password) + IppAttribute('\x44', "job-password-encryption", "none") +
        "\x02" + IppAttribute('\x42', "PLOVUserID", "Custom.anna") + IppAttribute('\x44', "PLOVOutputMode", "Secure");
    const int job = SubmitPrintJob(scheduler_->server(), attributes, ReadAll(SAMPLE_PDF));
    ASSERT_NE(job, 0);
    EXPECT_TRUE(scheduler_->waitForLog(
        job, "] job-password: koden f\xC3\xB6r s\xC3\xA4ker utskrift ska vara fyra siffror (0-9)"))
        << scheduler_->jobLog(job);
    EXPECT_TRUE(scheduler_->waitForLog(job, "Job stopped due to filter errors"));
  }
  EXPECT_EQ(device_->received(), before);
}

// What is installed in the printer is the administrator's: a job cannot
// widen the speed-dial range.
TEST_F(QueueTest, AJobsInstallableOptionsAreIgnored) {
  const int id = lp({"PLOVExtendedSpeedDial=True", "plov-recipient=#500"});
  EXPECT_TRUE(scheduler_->waitForLog(
      id, "PLOVExtendedSpeedDial st\xC3\xA4lls in f\xC3\xB6r k\xC3\xB6n av administrat\xC3\xB6ren"))
      << scheduler_->jobLog(id);
  EXPECT_TRUE(scheduler_->waitForLog(id, "Job stopped due to filter errors")) << scheduler_->jobLog(id);
}

// Copies as lp asks for them: each page's copy count, or the document again
// for collated copies; the page log counts every sheet. The job is read
// back as the device reads it.
TEST_F(QueueTest, CopiesArePrintedAndCounted) {
  const struct {
    std::vector<std::string> options;
    int streamPages, sheets;
  } cases[] = {
      {{}, 2, 6},
      {{"collate=true"}, 6, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "uncollated" : c.options.front());
    std::vector<std::string> argv = {"lp", "-U", "anna", "-d", "PLOV", "-n", "3"};
    for (const std::string& option : c.options) argv.insert(argv.end(), {"-o", option});
    argv.push_back(SAMPLE_PDF);
    const ProgramRun run = RunProgram(argv);
    ASSERT_EQ(run.status, 0) << run.err;
    const int id = JobId(run.out, "PLOV");
    const std::string job = nextJob();
    const std::optional<PclXlStream> stream = FindPclXlStream(job.substr(job.find(") HP-PCL XL")));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->pages, c.streamPages);
    EXPECT_EQ(PrintedSheets(job, stream->pages), c.sheets);
    ASSERT_TRUE(scheduler_->waitCompleted("PLOV", id));
    std::smatch total;
    const std::string log = scheduler_->log("page_log");
    ASSERT_TRUE(std::regex_search(log, total, std::regex("PLOV anna " + std::to_string(id) + " .* total ([0-9]+) ")));
    const int counted = std::stoi(total[1]);
    EXPECT_EQ(counted, c.sheets) << log;
  }
}

TEST_F(QueueTest, ThePageLogCountsTheSamplesTwoPages) {
  const int id = lp({"PLOVOutputMode=Normal"});
  // The content does not matter here, but the job must be taken to keep jobsSeen_ in step with the
  // device.
  nextJob();
  ASSERT_TRUE(scheduler_->waitCompleted("PLOV", id));
  // The space after the id keeps job 1 from matching job 12.
  EXPECT_NE(scheduler_->log("page_log").find("PLOV anna " + std::to_string(id) + " "), std::string::npos);
  EXPECT_NE(scheduler_->log("page_log").find("total 2"), std::string::npos) << scheduler_->jobLog(id);
}

// The scheduler writes the filter's command line into its own debug log; the
// filter itself never writes the key anywhere but into the job.
TEST_F(QueueTest, TheHoldKeyReachesOnlyTheJob) {
  const int id = lp({"PLOVOutputMode=Secure", "PLOVUserID=Custom.anna", "PLOVHoldKey=Custom.9264"});
  EXPECT_NE(nextJob().find("HOLDKEY=\"9264\""), std::string::npos);
  ASSERT_TRUE(scheduler_->waitCompleted("PLOV", id));
  std::istringstream log(scheduler_->log("error_log"));
  for (std::string line; std::getline(log, line);) {
    // The key as a value; the same digits inside a number (a process id, a byte count) are not it.
    if (!std::regex_search(line, std::regex("[=.\"]9264([^0-9]|$)"))) continue;
    const bool schedulersOwn = line.find("] argv[5]=\"") != std::string::npos;
    EXPECT_TRUE(schedulersOwn) << line;
  }
  for (const auto& entry : fs::recursive_directory_iterator(scheduler_->root() + "/cache")) {
    if (entry.is_regular_file()) {
      EXPECT_EQ(ReadAll(entry.path()).find("9264"), std::string::npos) << entry.path();
    }
  }
}

#if PLOV_CUPS_CLIENT
TEST_F(QueueTest, RefusedJobsSayWhy) {
  const struct {
    std::vector<std::string> prepare;
    std::string queue, message;
  } cases[] = {
      {{}, "FINNS_INTE", "plovhost: kön \"FINNS_INTE\" finns inte hos utskriftssystemet"},
      {{"cupsdisable", "RAW"}, "RAW", "plovhost: kön \"RAW\" är stoppad\n"},
      {{"cupsreject", "RAW"}, "RAW", "plovhost: kön \"RAW\" tar inte emot jobb\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    if (!c.prepare.empty()) {
      ASSERT_EQ(RunProgram(c.prepare).status, 0);
    }
    const ProgramRun run = RunProgram({PLOVHOST_PATH, "print", "-d", c.queue, SAMPLE_PDF});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.substr(0, c.message.size()), c.message);
    EXPECT_EQ(run.out, "");
    RunProgram({"cupsenable", "RAW"});
    RunProgram({"cupsaccept", "RAW"});
  }
}

// A scheduler of the test's own, stopped: the other tests keep theirs.
TEST_F(QueueTest, AStoppedSchedulerIsNamed) {
  PrivateScheduler stopped;
  std::string why;
  const bool started = stopped.start(PLOVFILTER_PATH, why);
  setenv("CUPS_SERVER", scheduler_->server().c_str(), 1);
  ASSERT_TRUE(started) << why;
  stopped.stop();
  setenv("CUPS_SERVER", stopped.server().c_str(), 1);
  const ProgramRun run = RunProgram({PLOVHOST_PATH, "print", "-d", "RAW", SAMPLE_PDF});
  setenv("CUPS_SERVER", scheduler_->server().c_str(), 1);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "plovhost: utskriftssystemet (CUPS) svarar inte på " + stopped.server() + "\n");
}

#endif

}  // namespace

namespace {

// The filter run by hand through cupsfilter, which names no state or cache
// directory of a scheduler: the job's settings go to a private folder.
TEST(FilterByHand, RunsUnderCupsfilter) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder.file("bin/filter"));
  std::filesystem::create_symlink(PLOVFILTER_PATH, folder.file("bin/filter/plovfilter"));
  std::ofstream(folder.file("cups-files.conf")) << "ServerBin " << folder.file("bin") << "\n";
  const ProgramRun run = RunProgram({"cupsfilter", "-e", "-c", folder.file("cups-files.conf"), "-p", PLOV_PPD_PATH,
                                     "-m", "printer/foo", "-o", "PLOVOutputMode=Sample", SAMPLE_PDF});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("\x1B%-12345X@PJL\r\n")) << run.out.substr(0, 200);
  EXPECT_NE(run.out.find("@PJL SET HOLD=PROOF\r\n"), std::string::npos);
  EXPECT_EQ(run.err.find("ERROR:"), std::string::npos) << run.err;
}

}  // namespace

namespace {

// The scheduler puts the job's options on the filter's command line, which
// every local user can read: the filter blanks them at once, and writes no
// core dump while it holds the key.
TEST(FilterByHand, BlanksItsOptionsAtOnce) {
  WaitingProgram filter({PLOVFILTER_PATH, "7", "anna", "brev", "1", "PLOVOutputMode=Secure PLOVHoldKey=Custom.4711"});
  ASSERT_TRUE(filter.started());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::string shown;
  do {
    shown = filter.procFile("cmdline");
  } while ((shown.find("4711") != std::string::npos || shown.find("brev") == std::string::npos) &&
           std::chrono::steady_clock::now() < deadline);
  EXPECT_EQ(shown.find("4711"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("PLOVOutputMode"), std::string::npos) << shown;
  EXPECT_TRUE(std::regex_search(filter.procFile("limits"), std::regex("Max core file size +0 ")));
  EXPECT_EQ(filter.finish(ReadAll(SAMPLE_PDF)), 0);
}

}  // namespace

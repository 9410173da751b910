// A fax job printed to a fax queue without recipients waits, held by the
// queue's backend with a Swedish reason and nothing sent to the device, until
// its owner names the recipients (plovhost release) or drops it (plovhost
// cancel); a job that names them goes straight through. One job id throughout.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "backend/hold_marker.h"
#include "private_scheduler.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Queue = "FAX";

// Finds the id behind the queue's name in lp's answer: "FAX-12" for the queue FAX gives 12. The
// name goes into the pattern unescaped, so a queue here must not have characters that mean
// something in a regex. Zero stands for no match; the scheduler numbers its jobs from 1, so 0
// matches no real job.
int JobId(const std::string& output, const std::string& queue) {
  std::smatch match;
  return std::regex_search(output, match, std::regex(queue + "-([0-9]+)")) ? std::stoi(match[1]) : 0;
}

// The scheduler, the device and the count of jobs taken from it are static and last through the
// suite. A test must therefore fetch each job it lets out with nextJob and release or cancel what
// it leaves held; otherwise the counts that later tests compare no longer agree.
class HeldJobTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    scheduler_ = std::make_unique<PrivateScheduler>();
    device_ = std::make_unique<LoopbackDevice>();
    char folder[] = "/tmp/plov-held-XXXXXX";
    // mkdtemp writes the chosen name over the X's, which is why folder is an array of its own and
    // not a pointer to the literal.
    windows_ = mkdtemp(folder) ? folder : "";
    setenv("PLOV_WINDIR", windows_.c_str(), 1);
    setenv("PLOV_LOCAL_TIME", "2026-12-21 08:05:00", 1);
    setenv("PLOV_COMPUTER_NAME", "PC7", 1);
    scheduler_->addBackend(PLOV_BACKEND_PATH);
    // The prefix in front of an ordinary socket URI puts the holding backend before the loopback
    // device. FAX and OWNED share this URI; PLAIN is added by port, without the prefix, and the
    // test of the refusing queue rests on that difference. The option snmp=false turns off the
    // socket backend's SNMP queries.
    const std::string device =
        std::string(HoldingUriPrefix) + "socket://127.0.0.1:" + std::to_string(device_->port()) + "/?snmp=false";
    // The chain stops at the first step that fails. The result is only kept here; SetUp reports it
    // with why_.
    started_ = scheduler_->start(PLOVFILTER_PATH, why_, {"PLOV_LOCAL_TIME", "PLOV_COMPUTER_NAME"}) &&
               scheduler_->addQueue(Queue, device, PLOV_PPD_PATH, why_) &&
               scheduler_->addQueue("PLAIN", device_->port(), PLOV_PPD_PATH, why_) &&
               scheduler_->addQueue("OWNED", device, PLOV_PPD_PATH, why_) &&
               RunProgram({"lpadmin", "-p", "OWNED", "-o", "printer-op-policy=authenticated"}).status == 0;
  }
  static void TearDownTestSuite() {
    scheduler_.reset();
    device_.reset();
    fs::remove_all(windows_);
  }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
    // scheduler that did not start.
    ASSERT_TRUE(started_) << "the tests need a scheduler of their own and could not start one: " << why_;
  }

  // A fax printed with lp as the calling user; the request id.
  static int lp(const std::vector<std::string>& options, const std::string& queue = Queue) {
    // The caller's options come after the fixed ones, and for an option given twice lp takes the
    // later value: {"PLOVOutputMode=Secure"} makes the job a secure print although Fax stands
    // before it.
    std::vector<std::string> argv = {"lp", "-d", queue, "-t", "brev.pdf", "-o", "PLOVOutputMode=Fax"};
    for (const std::string& option : options) {
      argv.push_back("-o");
      argv.push_back(option);
    }
    argv.push_back(SAMPLE_PDF);
    const ProgramRun run = RunProgram(argv);
    // ASSERT needs a function that returns void, so a failed lp is noted here and the caller goes
    // on with the id 0.
    EXPECT_EQ(run.status, 0) << run.err;
    return JobId(run.out, queue);
  }

  static ProgramRun plovhost(std::vector<std::string> args, const std::string& input = {}) {
    // args is the function's own copy, so the program's path can go in front without touching the
    // caller's list.
    args.insert(args.begin(), PLOVHOST_PATH);
    return RunProgram(args, input);
  }

  // The job's line in plovhost jobs, once the backend has held it.
  static std::string waitHeld(int id) {
    // The tab closes the number: without it a search for FAX-1 would also find FAX-12.
    const std::string mark = std::string(Queue) + "-" + std::to_string(id) + "\t";
    // Three hundred tries with 100 ms between them give the backend at least 30 s. After that the
    // result is empty, which the callers take for "not held".
    for (int tries = 0; tries < 300; ++tries) {
      const ProgramRun jobs = plovhost({"jobs"});
      EXPECT_EQ(jobs.status, 0) << jobs.err;
      const auto at = jobs.out.find(mark);
      // The line is cut before its newline. Were there none, the length would be larger than the
      // rest and substr would stop at the end of the text.
      if (at != std::string::npos) return jobs.out.substr(at, jobs.out.find('\n', at) - at);
      usleep(100000);
    }
    return {};
  }

  // The count goes up before the question, so the first job is number 1. Afterwards jobsSeen_ is
  // the number of jobs the tests know of, and received() being equal to it means that nothing else
  // came out.
  std::string nextJob() { return device_->job(++jobsSeen_); }

  static std::unique_ptr<PrivateScheduler> scheduler_;
  static std::unique_ptr<LoopbackDevice> device_;
  static std::string windows_, why_;
  static bool started_;
  static int jobsSeen_;
};
std::unique_ptr<PrivateScheduler> HeldJobTest::scheduler_;
std::unique_ptr<LoopbackDevice> HeldJobTest::device_;
std::string HeldJobTest::windows_, HeldJobTest::why_;
bool HeldJobTest::started_ = false;
int HeldJobTest::jobsSeen_ = 0;

TEST_F(HeldJobTest, AFaxWithoutRecipientsWaitsUntilItsOwnerReleasesItWithThem) {
  const int id = lp({});
  EXPECT_EQ(waitHeld(id), std::string(Queue) + "-" + std::to_string(id) + "\tbrev.pdf\tväntar på mottagare");
  EXPECT_TRUE(scheduler_->waitForLog(id, std::string(RecipientsReasonText)));
  EXPECT_EQ(device_->received(), jobsSeen_) << "nothing reaches the device while the job waits";

  // Every field of each recipient reaches the filter whole: a comma in a name, the communication settings.
  const ProgramRun release = plovhost({"release", std::to_string(id), "--to", "Berg, Anna <08-55512>", "--mode",
                                       "F4800", "--to-number", "040-2", "--speed-dial", "5", "--delay", "08:05"});
  ASSERT_EQ(release.status, 0) << release.err;
  EXPECT_EQ(release.out, std::string(Queue) + "-" + std::to_string(id) + " släpptes\n");
  const std::string job = nextJob();
  // Only the PJL header is searched. If the marker is missing, find gives npos and the whole job
  // is taken.
  const std::string header = job.substr(0, job.find("ENTER LANGUAGE"));
  // A setting belongs to the recipient named before it: --mode F4800 gives 08-55512 the {32},
  // while 040-2, named after it, keeps {30}. Speed dial 5 is written with three digits, '005'.
  for (const char* line : {"@PJL TELRIN FAXNUM = 08-55512{20}{32}\n", "@PJL TELRIN FAXNUM = 040-2{20}{30}\n",
                           "@PJL TELRIN FAXNUM = '005'\n", "@PJL TELRIN DELAYSEND = 08:05\n"}) {
    EXPECT_NE(header.find(line), std::string::npos) << line << " in\n" << header;
  }
  EXPECT_TRUE(scheduler_->waitCompleted(Queue, id));
}

TEST_F(HeldJobTest, AFaxThatNamesItsRecipientsGoesStraightThrough) {
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> lines;
  } cases[] = {
      {{"phone=555"}, {"@PJL TELRIN FAXNUM = 555{20}{30}\n"}},
      {{"plov-recipient=#7"}, {"@PJL TELRIN FAXNUM = '007'\n"}},
      // The print dialog's field for the numbers, as the dialog sends a custom text.
      {{"PLOVFaxNumbers=Custom.555;556"}, {"FAXNUM = 555{20}{30}\n", "FAXNUM = 556{20}{30}\n"}},
      {{"PLOVFaxNumbers=557", "phone=558"}, {"FAXNUM = 557{20}{30}\n", "FAXNUM = 558{20}{30}\n"}},
  };
  // Each job is fetched before the next is printed, so the device's numbering follows the table.
  // The last row shows that the dialog's field and a phone option add up: 557 and 558 both get a
  // line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.front());
    const int id = lp(c.options);
    const std::string job = nextJob();
    for (const std::string& line : c.lines) EXPECT_NE(job.find(line), std::string::npos) << line;
    EXPECT_TRUE(scheduler_->waitCompleted(Queue, id));
  }
  // An empty field, as print dialogs send it, names nobody: the job waits.
  const int id = lp({"PLOVFaxNumbers=None"});
  EXPECT_FALSE(waitHeld(id).empty());
  // Cancelled so that no held job stays in the shared queue; nextJob is not called, since nothing
  // was sent.
  EXPECT_EQ(plovhost({"cancel", std::to_string(id)}).status, 0);
}

TEST_F(HeldJobTest, CancelDropsAHeldJobAndNothingReachesTheDevice) {
  const int id = lp({});
  ASSERT_FALSE(waitHeld(id).empty());
  // The request id FAX-12 and, further down, the bare number 12 are both taken as the job's name.
  const ProgramRun cancel = plovhost({"cancel", std::string(Queue) + "-" + std::to_string(id)});
  ASSERT_EQ(cancel.status, 0) << cancel.err;
  EXPECT_EQ(plovhost({"jobs"}).out.find("-" + std::to_string(id) + "\t"), std::string::npos);
  // The command line is right but there is no such job any more, hence status 1 and not the 2 of a
  // wrong usage.
  const ProgramRun again = plovhost({"cancel", std::to_string(id)});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "plovhost cancel: du har inget jobb " + std::to_string(id) + " som väntar\n");
  EXPECT_EQ(device_->received(), jobsSeen_);
}

TEST_F(HeldJobTest, ARefusedRecipientIsRefusedAtReleaseAndTheJobWaitsOn) {
  const int id = lp({});
  ASSERT_FALSE(waitHeld(id).empty());
  const ProgramRun release = plovhost({"release", std::to_string(id), "--to-number", "08-55,1"});
  EXPECT_EQ(release.status, 1);
  EXPECT_NE(release.err.find("--to-number \"08-55,1\": tecknet \",\" tas inte emot"), std::string::npos) << release.err;
  // The refused release must leave the job listed as before, still open to a new release or a
  // cancel.
  EXPECT_FALSE(waitHeld(id).empty());
  ASSERT_EQ(plovhost({"cancel", std::to_string(id)}).status, 0);
}

TEST_F(HeldJobTest, ASecurePrintWithoutItsCodeWaitsForIt) {
  const int id = lp({"PLOVOutputMode=Secure", "PLOVUserID=Custom.anna"});
  EXPECT_EQ(waitHeld(id),
            std::string(Queue) + "-" + std::to_string(id) + "\tbrev.pdf\tväntar på koden för säker utskrift");
  // The file name "-" makes release read the code from standard input; the newline after 4711 does
  // not get into HOLDKEY.
  const ProgramRun release = plovhost({"release", std::to_string(id), "--hold-key-file", "-"}, "4711\n");
  ASSERT_EQ(release.status, 0) << release.err;
  EXPECT_NE(nextJob().find("@PJL SET HOLDKEY=\"4711\"\r\n"), std::string::npos);
  EXPECT_TRUE(scheduler_->waitCompleted(Queue, id));
}

TEST_F(HeldJobTest, AQueueWithoutTheBackendKeepsRefusingAFaxWithoutRecipients) {
  const int id = lp({}, "PLAIN");
  // lp has already succeeded when the filter refuses the job, so the refusal can be read only in
  // the job's log.
  EXPECT_TRUE(scheduler_->waitForLog(id, "faxjobbet har inga mottagare"));
  EXPECT_EQ(plovhost({"jobs"}).out.find("PLAIN-" + std::to_string(id)), std::string::npos);
}

// Over the local socket the scheduler knows each client's user: under the
// queue's policy another local user can neither see nor release nor cancel
// the job by claiming its owner's name, and the owner can.
TEST_F(HeldJobTest, AnotherLocalUserCanNeitherSeeNorReleaseNorCancelTheJob) {
  // The variable is handed to each command through env, which leaves this process and the other
  // tests with their own server.
  const std::string local = "CUPS_SERVER=" + scheduler_->socket();
  const ProgramRun printed =
      RunProgram({"env", local, "lp", "-d", "OWNED", "-t", "brev.pdf", "-o", "PLOVOutputMode=Fax", SAMPLE_PDF});
  ASSERT_EQ(printed.status, 0) << printed.err;
  const int id = JobId(printed.out, "OWNED");
  const std::string number = std::to_string(id);
  const std::string line = "OWNED-" + number + "\t";
  bool held = false;
  for (int tries = 0; tries < 300 && !held; ++tries, usleep(100000)) {
    held = RunProgram({"env", local, PLOVHOST_PATH, "jobs"}).out.find(line) != std::string::npos;
  }
  ASSERT_TRUE(held);

  // runuser works for root alone, so this test must run as root; root is thereby also the job's
  // owner, the name claimed below with -U.
  auto asNobody = [&](std::vector<std::string> argv) {
    argv.insert(argv.begin(), {"runuser", "-u", "nobody", "--", "env", local});
    return RunProgram(argv);
  };
  const ProgramRun theirs = asNobody({PLOVHOST_PATH, "jobs"});
  EXPECT_EQ(theirs.status, 0) << theirs.err;
  EXPECT_EQ(theirs.out.find(line), std::string::npos) << theirs.out;
  // These three go through the scheduler's own commands and not plovhost, so it is the queue's
  // policy that has to turn them down.
  EXPECT_NE(asNobody({"lp", "-U", "root", "-i", number, "-H", "resume"}).status, 0);
  EXPECT_NE(asNobody({"lp", "-U", "root", "-i", number, "-o", "plov-fax-recipients=number=555"}).status, 0);
  EXPECT_NE(asNobody({"cancel", "-U", "root", number}).status, 0);
  EXPECT_TRUE(RunProgram({"env", local, PLOVHOST_PATH, "jobs"}).out.find(line) != std::string::npos);
  EXPECT_EQ(device_->received(), jobsSeen_);

  const ProgramRun release = RunProgram({"env", local, PLOVHOST_PATH, "release", number, "--to-number", "555"});
  ASSERT_EQ(release.status, 0) << release.err;
  EXPECT_NE(nextJob().find("@PJL TELRIN FAXNUM = 555{20}{30}\n"), std::string::npos);
  EXPECT_TRUE(scheduler_->waitCompleted("OWNED", id));
}

// What is wrong, then the usage of these commands as plovhost's other
// commands give theirs: the heading once, every further line under it.
TEST_F(HeldJobTest, WrongUsageSaysSo) {
  const std::vector<std::vector<std::string>> wrongUses = {
      {"release", "x", "--to-number", "1"}, {"release", "7"}, {"cancel"}, {"cancel", "x"}, {"jobs", "x"}};
  for (const std::vector<std::string>& args : wrongUses) {
    const ProgramRun run = plovhost(args);
    EXPECT_EQ(run.status, 2) << args[0];
    std::istringstream lines(run.err);
    std::string line;
    std::getline(lines, line);
    EXPECT_TRUE(line.starts_with("plovhost: ")) << run.err;
    std::getline(lines, line);
    // "användning: " is twelve characters long, and the further lines are indented by twelve
    // blanks so that each "plovhost" stands under the first.
    EXPECT_EQ(line, "användning: plovhost agent") << run.err;
    while (std::getline(lines, line)) EXPECT_TRUE(line.starts_with("            plovhost ")) << run.err;
  }
  EXPECT_EQ(plovhost({"release", "--help"}).status, 0);
}

}  // namespace

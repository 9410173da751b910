// Queues set up with "plovhost queue add" and looked at with "plovhost queue
// check", on a scheduler of the test's own, as an administrator does it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "private_scheduler.h"

namespace {

namespace fs = std::filesystem;

ProgramRun Plovhost(std::vector<std::string> args) {
  args.insert(args.begin(), PLOVHOST_PATH);
  return RunProgram(args);
}

#if PLOV_CUPS_CLIENT
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Device(int port) { return "socket://127.0.0.1:" + std::to_string(port); }

// lp's request id for the queue: "FAX-12" gives 12, else 0.
int Lp(const std::string& queue, const std::vector<std::string>& options) {
  std::vector<std::string> argv = {"lp", "-U", "anna", "-d", queue};
  for (const std::string& option : options) {
    argv.push_back("-o");
    argv.push_back(option);
  }
  argv.push_back(SAMPLE_PDF);
  const ProgramRun run = RunProgram(argv);
  EXPECT_EQ(run.status, 0) << run.err;
  std::smatch match;
  return std::regex_search(run.out, match, std::regex(queue + "-([0-9]+)")) ? std::stoi(match[1]) : 0;
}

// The lines of a check that are faults ("fel: ...").
std::string Faults(const std::string& check) {
  std::string faults;
  std::istringstream lines(check);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("fel: ")) faults += line + "\n";
  }
  return faults;
}

class QueueSetupTest : public testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/plov-queue-setup-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    windows_ = folder;
    setenv("PLOV_WINDIR", windows_.c_str(), 1);
  }
  void TearDown() override {
    scheduler_.stop();
    if (!windows_.empty()) fs::remove_all(windows_);
  }
  void startScheduler(const std::string& settings = "LogLevel debug\n", const std::string& filter = PLOVFILTER_PATH) {
    std::string why;
    scheduler_.addBackend(PLOV_BACKEND_PATH);
    ASSERT_TRUE(scheduler_.start(filter, why, {}, settings))
        << "the tests need a scheduler of their own and could not start one: " << why;
  }
  void addQueue(const std::string& name, const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {"queue", "add", name, "--device", Device(device_.port())};
    args.insert(args.end(), more.begin(), more.end());
    const ProgramRun run = Plovhost(args);
    ASSERT_EQ(run.status, 0) << run.err;
  }

  PrivateScheduler scheduler_;
  LoopbackDevice device_;
  std::string windows_;
};

TEST_F(QueueSetupTest, AnAddedQueueSaysWhatItGotPrintsAndChecksWithoutFaults) {
  startScheduler();
  const ProgramRun add = Plovhost({"queue", "add", "PLOV", "--device", Device(device_.port())});
  ASSERT_EQ(add.status, 0) << add.err;
  EXPECT_EQ(add.out, "kön \"PLOV\" lades till hos utskriftssystemet på " + scheduler_.server() +
                         ":\n"
                         "  enhet: " +
                         Device(device_.port()) +
                         "\n"
                         "  skrivarbeskrivning: " +
                         fs::path(PLOV_PPD_PATH).lexically_normal().string() +
                         "\n"
                         "  printer-error-policy: abort-job (ett jobb som enheten inte tar emot avbryts ensamt, "
                         "kön går vidare med nästa)\n"
                         "  *cupsFax: False (en skrivare för utskriftssystemet, som följer felpolicyn)\n"
                         "  kön är startad och tar emot jobb\n");
  EXPECT_NE(RunProgram({"lpoptions", "-p", "PLOV", "-l"}).out.find("*Normal"), std::string::npos);

  const int id = Lp("PLOV", {});
  EXPECT_NE(device_.job(1).find("@PJL JOBINFO ACCTUSER=\"@anna\\"), std::string::npos);
  EXPECT_TRUE(scheduler_.waitCompleted("PLOV", id));

  const ProgramRun check = Plovhost({"queue", "check", "PLOV"});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_EQ(Faults(check.out), "");
  EXPECT_NE(check.out.find("kön \"PLOV\" hos utskriftssystemet på " + scheduler_.server() + ": 0 fel, "),
            std::string::npos)
      << check.out;

  const ProgramRun again = Plovhost({"queue", "add", "PLOV", "--device", Device(device_.port())});
  EXPECT_TRUE(again.out.starts_with("kön \"PLOV\" ändrades hos")) << again.out;
}

// A print dialog reads the description's defaults, not the queue's options:
// a fax queue's description itself defaults to fax, so a job that names no
// output mode is a fax job.
TEST_F(QueueSetupTest, AFaxQueueDefaultsToFaxInItsDescription) {
  startScheduler();
  addQueue("FAX", {"--fax"});
  addQueue("PLOV");
  const std::string choices = RunProgram({"lpoptions", "-p", "FAX", "-l"}).out;
  EXPECT_NE(choices.find("PLOVOutputMode/Utmatning: Normal Secure Sample *Fax"), std::string::npos) << choices;

  // Without recipients the job waits for its owner, nothing sent.
  const int fax = Lp("FAX", {});
  EXPECT_TRUE(scheduler_.waitForLog(fax, "Faxjobbet väntar på mottagare")) << scheduler_.jobLog(fax);
  EXPECT_EQ(device_.received(), 0);
  const int sent = Lp("FAX", {"phone=555"});
  EXPECT_NE(device_.job(1).find("@PJL TELRIN FAXNUM = 555"), std::string::npos);
  EXPECT_TRUE(scheduler_.waitCompleted("FAX", sent));

  const ProgramRun check = Plovhost({"queue", "check", "FAX"});
  EXPECT_EQ(Faults(check.out), "") << check.out;
  EXPECT_NE(check.out.find("(faxkö): 0 fel"), std::string::npos) << check.out;
}

TEST_F(QueueSetupTest, CheckNamesWhatIsWrongWithAQueueAndWhatToDo) {
  startScheduler();
  // The installed description as a print queue has it, with one line of another's.
  const std::string otherPpd = windows_ + "/other.ppd";
  std::ofstream(otherPpd) << std::regex_replace(
      std::regex_replace(ReadAll(PLOV_PPD_PATH), std::regex("\\*Throughput: \"20\""), "*Throughput: \"40\""),
      std::regex("\\*cupsFax: True"), "*cupsFax: False");
  const struct {
    std::vector<std::string> breakIt;  // run after the queue Q is added
    std::string fault;
  } cases[] = {
      {{"cupsdisable", "-r", "papper slut", "Q"}, "fel: kön är stoppad (papper slut): starta den med cupsenable Q\n"},
      {{"cupsreject", "Q"}, "fel: kön tar inte emot jobb: cupsaccept Q\n"},
      {{"lpadmin", "-p", "Q", "-o", "printer-error-policy=stop-printer"},
       "fel: printer-error-policy är \"stop-printer\", inte \"abort-job\" (ett jobb som enheten inte tar emot avbryts "
       "ensamt, kön går vidare med nästa): lpadmin -p Q -o printer-error-policy=abort-job\n"},
      // As lpadmin alone makes it from the installed description: a fax to the scheduler.
      {{"lpadmin", "-p", "Q", "-P", PLOV_PPD_PATH},
       "fel: *cupsFax i köns skrivarbeskrivning är \"True\", inte \"False\" (en skrivare för utskriftssystemet, som "
       "följer felpolicyn): lägg till kön på nytt med plovhost queue add Q --device URI\n"},
      {{"lpadmin", "-p", "Q", "-P", otherPpd},
       "fel: köns skrivarbeskrivning är inte den installerade " + fs::path(PLOV_PPD_PATH).lexically_normal().string() +
           ": lägg till kön på nytt med plovhost queue add Q --device URI\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    addQueue("Q");
    ASSERT_EQ(RunProgram(c.breakIt).status, 0);
    const ProgramRun check = Plovhost({"queue", "check", "Q"});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(Faults(check.out), c.fault) << check.out;
    EXPECT_NE(check.out.find(": 1 fel, "), std::string::npos) << check.out;
    RunProgram({"cupsenable", "Q"});
    RunProgram({"cupsaccept", "Q"});
  }

  ASSERT_EQ(RunProgram({"lpadmin", "-p", "RAW", "-E", "-v", Device(device_.port())}).status, 0);
  EXPECT_NE(Faults(Plovhost({"queue", "check", "RAW"}).out).find("fel: kön har ingen skrivarbeskrivning"),
            std::string::npos);
  const ProgramRun missing = Plovhost({"queue", "check", "FINNS_INTE"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "plovhost: kön \"FINNS_INTE\" finns inte hos utskriftssystemet på " + scheduler_.server() + "\n");
}

// A device that does not answer: a print queue's error policy decides
// whether the job is aborted alone or the queue stops for everyone; a fax
// queue holds the job to try again later and goes on.
TEST_F(QueueSetupTest, AJobTheDeviceDoesNotTakeIsAbortedOrHeldAloneAndTheQueueGoesOn) {
  startScheduler();
  const std::string dead = "socket://127.0.0.1:" + std::to_string(FreeLoopbackPort()) + "/?contimeout=1";
  enum class Outcome { Aborted, QueueStopped, HeldForRetry };
  const struct {
    std::vector<std::string> add, policy;  // policy: run after the queue is added
    Outcome outcome;
  } cases[] = {
      {{}, {}, Outcome::Aborted},
      {{}, {"lpadmin", "-p", "Q", "-o", "printer-error-policy=stop-printer"}, Outcome::QueueStopped},
      {{"--fax"}, {}, Outcome::HeldForRetry},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    std::vector<std::string> add = {"queue", "add", "Q", "--device", dead};
    add.insert(add.end(), c.add.begin(), c.add.end());
    const ProgramRun added = Plovhost(add);
    ASSERT_EQ(added.status, 0) << added.err;
    if (!c.policy.empty()) ASSERT_EQ(RunProgram(c.policy).status, 0);
    const int id = Lp("Q", {"phone=555"});
    switch (c.outcome) {
      case Outcome::Aborted:
        EXPECT_TRUE(scheduler_.waitCompleted("Q", id)) << scheduler_.jobLog(id);
        EXPECT_TRUE(scheduler_.waitForLog(id, "Job aborted due to backend errors"));
        break;
      case Outcome::QueueStopped:
        EXPECT_TRUE(scheduler_.waitForLog(id, "Printer stopped due to backend errors")) << scheduler_.jobLog(id);
        break;
      case Outcome::HeldForRetry:
        EXPECT_TRUE(scheduler_.waitForLog(id, "Job held for")) << scheduler_.jobLog(id);
        break;
    }
    const std::string check = Plovhost({"queue", "check", "Q"}).out;
    EXPECT_EQ(check.find("fel: kön är stoppad") != std::string::npos, c.outcome == Outcome::QueueStopped) << check;
    RunProgram({"cancel", "-a", "Q"});
    RunProgram({"cupsenable", "Q"});
  }
}

// A scheduler that takes changes, or shows its settings, only to an
// administrator it knows: nobody is asked for a password, and the message
// says who may.
std::string AdministratorsOnly(const std::string& location) {
  return "<Location " + location +
         ">\n AuthType Default\n Require user @SYSTEM\n Order allow,deny\n Allow all\n"
         "</Location>\n";
}

TEST_F(QueueSetupTest, AddingWithoutTheAdministratorsRightIsRefusedSayingWhoMay) {
  startScheduler(AdministratorsOnly("/admin"));
  const ProgramRun add =
      RunProgram({PLOVHOST_PATH, "queue", "add", "PLOV", "--device", Device(device_.port())}, "4711\n");
  EXPECT_EQ(add.status, 1);
  EXPECT_TRUE(add.err.starts_with("plovhost: kön \"PLOV\" kan inte läggas till: utskriftssystemet på " +
                                  scheduler_.server() + " tar bara emot ändringar av en administratör (kör som root)"))
      << add.err;
  EXPECT_EQ(add.out, "");
}

TEST_F(QueueSetupTest, CheckWithoutTheRightToReadTheSchedulersSettingsSaysSo) {
  startScheduler("LogLevel debug\n" + AdministratorsOnly("/admin/conf"));
  addQueue("PLOV");
  const ProgramRun check = RunProgram({PLOVHOST_PATH, "queue", "check", "PLOV"}, "4711\n");
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_NE(check.out.find("varning: utskriftssystemets inställningar (cupsd.conf) kunde inte läsas: bara en "
                           "administratör får läsa dem (kör som root)"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(check.out.find("LogLevel"), std::string::npos) << check.out;
}

TEST_F(QueueSetupTest, AddAndCheckFindAMissingFilter) {
  startScheduler("LogLevel debug\n", windows_ + "/plovfilter-finns-inte");
  const ProgramRun add = Plovhost({"queue", "add", "PLOV", "--device", Device(device_.port())});
  EXPECT_EQ(add.status, 1);
  EXPECT_NE(add.out.find("kön är startad och tar emot jobb"), std::string::npos);
  EXPECT_NE(add.err.find("plovhost: fel: utskriftssystemet hittar inte köns filter plovfilter"), std::string::npos)
      << add.err;
  const ProgramRun check = Plovhost({"queue", "check", "PLOV"});
  EXPECT_EQ(check.status, 1);
  EXPECT_NE(Faults(check.out).find("fel: utskriftssystemet hittar inte köns filter plovfilter"), std::string::npos)
      << check.out;
}

// Every job to a queue with a description may come raw, past the filter.
TEST_F(QueueSetupTest, CheckWarnsThatTheSchedulerTakesRawJobs) {
  startScheduler();
  addQueue("PLOV");
  EXPECT_NE(Plovhost({"queue", "check", "PLOV"}).out.find("varning: utskriftssystemet tar emot råa jobb till kön"),
            std::string::npos);
  const int raw = Lp("PLOV", {"raw"});
  EXPECT_EQ(device_.job(1).find("@PJL"), std::string::npos) << "the raw job went through the filter";
  EXPECT_TRUE(scheduler_.waitCompleted("PLOV", raw));
}

// The scheduler keeps a failed job's recent debug lines, its options with
// the hold key among them, and writes them into its error log even at
// LogLevel warn. With the settings the README and the check name, the key
// is nowhere in the scheduler's folders but in a job's control file.
TEST_F(QueueSetupTest, TheHoldKeyOfAFailedJobLandsInTheLogOnlyAtTheStockSettings) {
  const std::string documented = "LogLevel warn\nLogDebugHistory 0\nPreserveJobFiles No\nPreserveJobHistory No\n";
  const struct {
    std::string settings;
    bool inErrorLog;
  } cases[] = {{"LogLevel warn\n", true}, {documented, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    PrivateScheduler scheduler;
    std::string why;
    ASSERT_TRUE(scheduler.start(PLOVFILTER_PATH, why, {}, c.settings)) << why;
    addQueue("PLOV");
    const int id = Lp("PLOV", {"PLOVOutputMode=Secure", "PLOVHoldKey=Custom.4711", "PLOVOutputBin=Bin9"});
    ASSERT_TRUE(scheduler.waitForLog(id, "PLOVOutputBin")) << scheduler.log("error_log");
    // A job its filter refuses stops; its history is written as it stops.
    ASSERT_TRUE(scheduler.waitForLog(id, "Job stopped due to filter errors"));
    const std::string check = Plovhost({"queue", "check", "PLOV"}).out;
    scheduler.stop();

    std::vector<std::string> holding;
    for (const auto& entry : fs::recursive_directory_iterator(scheduler.root())) {
      if (entry.is_regular_file() && ReadAll(entry.path()).find("Custom.4711") != std::string::npos) {
        holding.push_back(fs::relative(entry.path(), scheduler.root()).string());
      }
    }
    // The job's control file holds its options until the job is purged.
    std::vector<std::string> expected = {"spool/c00001"};
    if (c.inErrorLog) expected.insert(expected.begin(), "log/error_log");
    std::sort(holding.begin(), holding.end());
    EXPECT_EQ(holding, expected);
    for (const char* setting :
         {"varning: LogDebugHistory", "varning: PreserveJobFiles", "varning: PreserveJobHistory"}) {
      EXPECT_EQ(check.find(setting) != std::string::npos, c.inErrorLog) << setting << " in\n" << check;
    }
  }
  EXPECT_EQ(device_.received(), 0);
}

#else
// The build without the scheduler's client (the 32-bit build) says so.
TEST(QueueCommandTest, ABuildWithoutTheSchedulersClientSaysSo) {
  const ProgramRun run = Plovhost({"queue", "check", "PLOV"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "plovhost: kön \"PLOV\" kan inte nås: detta bygge av plovhost saknar stöd för CUPS\n");
}
#endif

TEST(QueueCommandTest, WrongUsageSaysHowAndEndsWithTwo) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"queue"},
           {"queue", "remove", "Q"},
           {"queue", "add", "Q"},
           {"queue", "add", "Q", "--device"},
           {"queue", "add", "Q", "--device", "192.168.1.20"},
           {"queue", "add", "Q", "R", "--device", "socket://h"},
           {"queue", "check"},
           {"queue", "check", "Q", "R"},
       }) {
    const ProgramRun run = Plovhost(args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_NE(run.err.find("användning: plovhost queue add KÖ --device URI [--fax]"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  const ProgramRun help = Plovhost({"queue", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("check KÖ"), std::string::npos);
}

}  // namespace

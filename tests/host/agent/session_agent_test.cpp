// The session agent at a screen of the test's own: a fax printed with lp to a
// fax queue without recipients brings the recipient dialog up on the
// owner's screen; what the person types there and confirms reaches the
// device, one job id throughout. The keyboard reaches the agent's windows
// through the X server, as a person's would.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "backend/hold_marker.h"
#include "notification_server.h"
#include "private_scheduler.h"
#include "support/xvfb_server.h"
#include "x_input.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* Queue = "FAX";
constexpr const char* RecipientCaption = "Faxmottagare";

// plovhost agent in the background, ended by the test.
class AgentProcess {
 public:
  AgentProcess() {
    std::vector<std::string> argv = {PLOVHOST_PATH, "agent"};
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    if (posix_spawn(&pid_, PLOVHOST_PATH, nullptr, nullptr, args.data(), environ) != 0) pid_ = -1;
  }
  ~AgentProcess() { kill(SIGTERM); }
  AgentProcess(const AgentProcess&) = delete;
  AgentProcess& operator=(const AgentProcess&) = delete;
  void kill(int signal) {
    if (pid_ <= 0) return;
    ::kill(pid_, signal);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Its exit status once it ended by itself within the time; -1 otherwise.
  int ended(int seconds) {
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (Clock::now() < deadline) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      usleep(20000);
    }
    return -1;
  }
  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

class SessionAgentTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    char folder[] = "/tmp/plov-agent-XXXXXX";
    work_ = mkdtemp(folder) ? folder : "";
    fs::create_directories(work_ + "/windows");
    fs::create_directories(work_ + "/runtime");
    chmod((work_ + "/runtime").c_str(), 0700);
    setenv("PLOV_WINDIR", (work_ + "/windows").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (work_ + "/runtime").c_str(), 1);
    setenv("PLOV_DESKTOP", (work_ + "/runtime/desktop").c_str(), 1);
    setenv("PLOV_USER", "screen", 1);
    notifications_ = std::make_unique<NotificationServer>();
    if (notifications_->address().empty()) {
      why_ = notifications_->why();
      return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", notifications_->address().c_str(), 1);
    // The system bus, on which the scheduler signals its job events and the agent wakes.
    systemBus_ = std::make_unique<NotificationServer>(NotificationServer::Users::Every);
    if (systemBus_->address().empty()) {
      why_ = systemBus_->why();
      return;
    }
    setenv("DBUS_SYSTEM_BUS_ADDRESS", systemBus_->address().c_str(), 1);
    xvfb_ = StartXvfb();
    if (!xvfb_) {
      why_ = "Xvfb cannot be started (package xvfb, make deps)";
      return;
    }
    setenv("DISPLAY", xvfb_->display.c_str(), 1);
    scheduler_ = std::make_unique<PrivateScheduler>();
    device_ = std::make_unique<LoopbackDevice>();
    scheduler_->addBackend(PLOV_BACKEND_PATH);
    const std::string device =
        std::string(HoldingUriPrefix) + "socket://127.0.0.1:" + std::to_string(device_->port()) + "/?snmp=false";
    started_ = scheduler_->start(PLOVFILTER_PATH, why_, {"DBUS_SYSTEM_BUS_ADDRESS"}) &&
               scheduler_->addQueue(Queue, device, PLOV_PPD_PATH, why_);
  }
  static void TearDownTestSuite() {
    scheduler_.reset();
    device_.reset();
    if (xvfb_) StopXvfb(*xvfb_);
    notifications_.reset();
    systemBus_.reset();
    fs::remove_all(work_);
  }
  void SetUp() override {
    ASSERT_TRUE(started_) << "the tests need a scheduler and a screen of their own and could not start them: " << why_;
    ASSERT_TRUE(input_.error().empty()) << input_.error();
  }

  static int lp() {
    const ProgramRun run = RunProgram({"lp", "-d", Queue, "-t", "brev.pdf", "-o", "PLOVOutputMode=Fax", SAMPLE_PDF});
    EXPECT_EQ(run.status, 0) << run.err;
    std::smatch match;
    return std::regex_search(run.out, match, std::regex(std::string(Queue) + "-([0-9]+)")) ? std::stoi(match[1]) : 0;
  }

  static bool held(int id) {
    const ProgramRun jobs = RunProgram({PLOVHOST_PATH, "jobs"});
    return jobs.out.find(std::string(Queue) + "-" + std::to_string(id) + "\t") != std::string::npos;
  }
  static bool waitHeld(int id) {
    for (int tries = 0; tries < 300; ++tries) {
      if (held(id)) return true;
      usleep(100000);
    }
    return false;
  }

  // The shown window titled so (or whose title starts so), with the keyboard; 0 after 30 s.
  unsigned long waitForWindow(const std::string& title, bool titleStartsSo = false) {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
      const unsigned long window = titleStartsSo ? input_.windowTitledFrom(title) : input_.window(title);
      if (window && input_.focus(window)) return window;
      usleep(50000);
    }
    return 0;
  }

  // The recipient typed into the number field, added, confirmed, and the prompt confirmed.
  void sendTo(const std::string& number) {
    ASSERT_NE(waitForWindow(RecipientCaption), 0u) << "no window \"" << RecipientCaption << "\"";
    input_.press("f", true);
    input_.type(number);
    input_.press("t", true);
    input_.press("Return");
    ASSERT_NE(waitForWindow("Bekräfta faxjobb: brev.pdf"), 0u) << "no prompt naming the job";
    input_.press("Return");
  }

  std::string nextJob() { return device_->job(++jobsSeen_); }

  static std::unique_ptr<PrivateScheduler> scheduler_;
  static std::unique_ptr<LoopbackDevice> device_;
  static std::optional<XvfbServer> xvfb_;
  static std::unique_ptr<NotificationServer> notifications_, systemBus_;
  static std::size_t noticesSeen_;
  static std::string work_, why_;
  static bool started_;
  static int jobsSeen_;
  screen_test::XInput input_;
};
std::unique_ptr<PrivateScheduler> SessionAgentTest::scheduler_;
std::unique_ptr<LoopbackDevice> SessionAgentTest::device_;
std::optional<XvfbServer> SessionAgentTest::xvfb_;
std::unique_ptr<NotificationServer> SessionAgentTest::notifications_, SessionAgentTest::systemBus_;
std::size_t SessionAgentTest::noticesSeen_ = 0;
std::string SessionAgentTest::work_, SessionAgentTest::why_;
bool SessionAgentTest::started_ = false;
int SessionAgentTest::jobsSeen_ = 0;

TEST_F(SessionAgentTest, AnAgentStartedAfterThePrintAsksAndTheJobReachesTheDevice) {
  const int id = lp();
  ASSERT_TRUE(waitHeld(id));
  AgentProcess agent;
  ASSERT_TRUE(agent.started());
  sendTo("0855512");
  const std::string job = nextJob();
  EXPECT_NE(job.find("@PJL TELRIN FAXNUM = 0855512{20}{30}\n"), std::string::npos) << job.substr(0, 400);
  EXPECT_TRUE(scheduler_->waitCompleted(Queue, id));
  // Handed to the device, not sent: the device sends it later.
  const NotificationServer::Notice notice = notifications_->notice(++noticesSeen_);
  EXPECT_EQ(notice.summary, "Faxjobbet brev.pdf");
  EXPECT_EQ(notice.body, "lämnat till faxen");
  // The scheduler signalled the job's events on the system bus, where the agent listens.
  EXPECT_GT(systemBus_->schedulerSignals(), 0);
}

TEST_F(SessionAgentTest, JobsOneAfterAnotherEachAskedAfresh) {
  AgentProcess agent;
  ASSERT_TRUE(agent.started());
  const int first = lp();
  sendTo("0811");
  EXPECT_NE(nextJob().find("FAXNUM = 0811{"), std::string::npos);
  const int second = lp();
  sendTo("0822");
  const std::string job = nextJob();
  EXPECT_NE(job.find("FAXNUM = 0822{"), std::string::npos);
  EXPECT_EQ(job.find("0811"), std::string::npos) << "the first job's recipient came along";
  EXPECT_TRUE(scheduler_->waitCompleted(Queue, first));
  EXPECT_TRUE(scheduler_->waitCompleted(Queue, second));
  noticesSeen_ += 2;
  EXPECT_EQ(notifications_->notice(noticesSeen_).body, "lämnat till faxen");
}

TEST_F(SessionAgentTest, AnAgentKilledAtTheDialogLeavesTheJobHeldAndTheNextAsksAgainAndCancels) {
  const int id = lp();
  {
    AgentProcess agent;
    ASSERT_NE(waitForWindow(RecipientCaption), 0u);
    agent.kill(SIGKILL);
  }
  EXPECT_TRUE(held(id));
  AgentProcess again;
  ASSERT_NE(waitForWindow(RecipientCaption), 0u) << "the new agent does not ask";
  input_.press("Escape");
  ASSERT_NE(waitForWindow("Avbryt faxjobb"), 0u) << "the add-on does not say the job is cancelled";
  input_.press("Return");
  for (int tries = 0; tries < 300 && held(id); ++tries) usleep(100000);
  EXPECT_FALSE(held(id));
  EXPECT_TRUE(scheduler_->waitForLog(id, "Canceled by")) << scheduler_->jobLog(id);
  EXPECT_EQ(device_->received(), jobsSeen_);
}

// A job that fails in the filter after its release: the notice carries the
// filter's message, and the device gets nothing.
TEST_F(SessionAgentTest, AJobThatFailsAfterItsReleaseIsToldWithTheFiltersMessage) {
  const std::string broken = work_ + "/trasig.pdf";
  std::ofstream(broken) << "%PDF-1.4\ninget dokument\n";
  AgentProcess agent;
  const ProgramRun printed = RunProgram({"lp", "-d", Queue, "-t", "brev.pdf", "-o", "PLOVOutputMode=Fax", broken});
  ASSERT_EQ(printed.status, 0) << printed.err;
  sendTo("0844");
  const NotificationServer::Notice notice = notifications_->notice(++noticesSeen_);
  EXPECT_EQ(notice.summary, "Faxjobbet brev.pdf");
  EXPECT_EQ(notice.body, "stoppades: Ghostscripts utdata har inga sidor");
  EXPECT_EQ(device_->received(), jobsSeen_);
}

// A secure print sent without its code: the agent asks for it in a masked
// window, and the job goes out with it.
TEST_F(SessionAgentTest, ASecurePrintWithoutItsCodeIsAskedForOnTheScreen) {
  AgentProcess agent;
  const ProgramRun printed = RunProgram(
      {"lp", "-d", Queue, "-t", "lön.pdf", "-o", "PLOVOutputMode=Secure", "-o", "PLOVUserID=Custom.anna", SAMPLE_PDF});
  ASSERT_EQ(printed.status, 0) << printed.err;
  ASSERT_NE(waitForWindow("Säker utskrift"), 0u) << "no window for the code";
  input_.type("4711");
  input_.press("Return");
  const std::string job = nextJob();
  EXPECT_NE(job.find("@PJL SET HOLDKEY=\"4711\"\r\n"), std::string::npos) << job.substr(0, 400);
  const NotificationServer::Notice notice = notifications_->notice(++noticesSeen_);
  EXPECT_EQ(notice.summary, "Den säkra utskriften lön.pdf");
  EXPECT_EQ(notice.body, "lämnad till skrivaren");
}

// An office's client scheduler whose queue forwards to the server's fax
// queue: the agent, talking to the server, asks and the job goes out.
TEST_F(SessionAgentTest, AJobThroughAClientSchedulerIsAskedForAtTheServerAndSent) {
  const std::string server = scheduler_->server();
  PrivateScheduler client;
  std::string why;
  const bool clientStarted = client.start(PLOVFILTER_PATH, why);
  setenv("CUPS_SERVER", server.c_str(), 1);  // what the agent and plovhost talk to
  ASSERT_TRUE(clientStarted) << why;
  const ProgramRun added = RunProgram(
      {"lpadmin", "-h", client.server(), "-p", "OFFICE", "-E", "-v", "ipp://" + server + "/printers/" + Queue});
  ASSERT_EQ(added.status, 0) << added.err;
  AgentProcess agent;
  const ProgramRun printed = RunProgram(
      {"lp", "-h", client.server(), "-d", "OFFICE", "-t", "brev.pdf", "-o", "PLOVOutputMode=Fax", SAMPLE_PDF});
  ASSERT_EQ(printed.status, 0) << printed.err;
  sendTo("0833");
  EXPECT_NE(nextJob().find("@PJL TELRIN FAXNUM = 0833{20}{30}\n"), std::string::npos);
  EXPECT_EQ(notifications_->notice(++noticesSeen_).body, "lämnat till faxen");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(printed.out, match, std::regex("OFFICE-([0-9]+)")));
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  bool completed = false;
  while (!completed && Clock::now() < deadline) {
    completed = RunProgram({"lpstat", "-h", client.server(), "-W", "completed", "-o", "OFFICE"})
                    .out.find("OFFICE-" + match[1].str() + " ") != std::string::npos;
    usleep(100000);
  }
  EXPECT_TRUE(completed) << "the client's job did not end";
}

TEST_F(SessionAgentTest, ASecondAgentOfTheUserLeavesAtOnce) {
  AgentProcess first;
  usleep(500000);
  AgentProcess second;
  EXPECT_EQ(second.ended(10), 0);
  EXPECT_EQ(first.ended(0), -1) << "the first agent ended";
}

}  // namespace

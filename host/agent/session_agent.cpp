/*
 * Takes the user's held jobs through their dialogs one at a time, releases or cancels them, and
 * follows the released ones to their end. RunSessionAgent takes the lock, checks for a screen and
 * loads the add-on before it enters SessionAgent::run, which loops for good. serve() returns only
 * when the held jobs cannot be listed, and run() then connects again. `following_` belongs to the
 * agent and not to a connection, so released jobs are still followed after a reconnect.
 */
#include "agent/session_agent.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <map>

#include "agent/held_jobs.h"
#include "agent/job_notices.h"
#include "agent/recipient_questions.h"
#include "agent/release_attributes.h"
#include "command/hold_key_window.h"
#include "driver/addon_library.h"
#include "plat/agent.h"
#include "plat/screen.h"

namespace {

constexpr double IdleWaitSeconds = 60;
constexpr double FollowWaitSeconds = 1;
constexpr unsigned ReconnectSeconds = 5;

// The user's one agent: the lock is held while the process lives.
int TakeAgentLock(std::string& error) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string path = runtime && *runtime ? std::string(runtime) + "/plov-agent.lock"
                                               : "/tmp/plov-agent-" + std::to_string(getuid()) + ".lock";
  // O_CLOEXEC keeps a started program from inheriting the descriptor and with it the lock.
  // O_NOFOLLOW refuses a symbolic link under this name, which matters in the shared /tmp.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = "agentens lås " + path + " kan inte öppnas";
    return -1;
  }
  // Does not wait for the holder. The caller tells -2, lock not obtained, from -1, file not
  // opened; only -1 comes with an error text.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return -2;
  }
  return fd;
}

class SessionAgent {
 public:
  SessionAgent(const AddOnTable* ui, JobNotices& notices) : ui_(ui), notices_(notices) {}

  void run() {
    for (;;) {
      std::string error;
      std::unique_ptr<Scheduler> scheduler = Scheduler::connect(error);
      if (!scheduler) {
        std::cerr << "plovhost agent: " << error << "\n";
        sleep(ReconnectSeconds);
        continue;
      }
      serve(*scheduler);
    }
  }

 private:
  // Until the scheduler stops answering.
  void serve(Scheduler& scheduler) {
    scheduler.watchJobs();
    for (;;) {
      std::string error;
      const std::optional<std::vector<HeldJob>> jobs = scheduler.heldJobs(error);
      if (!jobs) {
        std::cerr << "plovhost agent: " << error << "\n";
        return;
      }
      for (const HeldJob& job : *jobs) ask(scheduler, job);
      follow(scheduler);
      // The wait is short while a released job is outstanding, since follow() learns of its end
      // only by asking.
      scheduler.waitForEvent(following_.empty() ? IdleWaitSeconds : FollowWaitSeconds);
    }
  }

  void ask(Scheduler& scheduler, const HeldJob& job) {
    std::string error;
    std::optional<JobAttributes> attributes;
    if (job.reason == HoldReason::HoldKey) {
      const std::optional<std::string> key = AskHoldKeyInWindow(error);
      if (key) attributes = HoldKeyAttributes(*key);
    } else if (const std::optional<FaxSendSettings> send = AskFaxRecipients(ui_, job.title, error)) {
      attributes = RecipientAttributes(RequestOf(*send));
    }
    // Cancelling and failing to ask both end here. A job left held would be listed again in the
    // next round and its dialog would come back.
    if (!attributes) {
      if (!scheduler.cancel(job.id, "avbrutet i dialogrutan", error)) std::cerr << "plovhost agent: " << error << "\n";
      return;
    }
    if (!scheduler.release(job.id, *attributes, error)) {
      std::cerr << "plovhost agent: " << error << "\n";
      return;
    }
    // Entered only after a successful release, as a copy, because the listed jobs last for one
    // round only.
    following_[job.id] = job;
  }

  void follow(Scheduler& scheduler) {
    for (auto it = following_.begin(); it != following_.end();) {
      const JobEnd end = scheduler.jobEnd(it->first);
      if (!end.ended) {
        ++it;
        continue;
      }
      notices_.tell(it->second, end);
      it = following_.erase(it);
    }
  }

  const AddOnTable* ui_;
  JobNotices& notices_;
  std::map<int, HeldJob> following_;  // the released jobs
};

}  // namespace

int RunSessionAgent(const std::string& addOnDirectory) {
  std::string error;
  const int lock = TakeAgentLock(error);
  // A second start is not a failure, so it exits with 0.
  if (lock == -2) {
    std::cerr << "plovhost agent: en agent körs redan för användaren\n";
    return 0;
  }
  if (lock < 0) {
    std::cerr << "plovhost agent: " << error << "\n";
    return 1;
  }
  // The process's user is chosen at its first use.
  if (!plat::GetUserAgent() || !plat::PersonAtScreen()) {
    std::cerr << "plovhost agent: ingen skärm: agenten visar faxets dialogrutor och behöver en skrivbordssession "
                 "(DISPLAY)\n";
    return 1;
  }
  // The directory is joined as it stands, so it must end with a slash.
  std::optional<AddOnLibrary> ui = LoadAddOnLibrary(addOnDirectory + "plovui.so", error);
  if (!ui) {
    std::cerr << "plovhost agent: " << error << "\n";
    return 1;
  }
  JobNotices notices;
  SessionAgent(ui->table, notices).run();
  return 0;
}

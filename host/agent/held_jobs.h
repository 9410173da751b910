// The scheduler (CUPS) the fax queues live on, as the session agent and the
// terminal commands see it: the calling user's held jobs, their release with
// the job's new attributes, their cancellation, and job events. The local
// scheduler, or CUPS_SERVER / the client's configured server when an office
// shares one. Messages in Swedish.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/hold_marker.h"

struct HeldJob {
  int id = 0;
  std::string queue;
  std::string title;
  HoldReason reason = HoldReason::Recipients;
};

// The end of a job, as far as the scheduler knows it.
struct JobEnd {
  bool ended = false;  // completed, stopped, cancelled or aborted
  bool completed = false;
  bool held = false;    // held again (for instance by the backend)
  std::string message;  // the job's last printer message (the filter's error)
};

// Attributes a job gets on release: name and its values, in order.
using JobAttributes = std::vector<std::pair<std::string, std::vector<std::string>>>;

class Scheduler {
 public:
  // Connected, or nothing with a message.
  static std::unique_ptr<Scheduler> connect(std::string& error);
  virtual ~Scheduler() = default;

  // The calling user's jobs that a fax queue's backend holds for them.
  virtual std::optional<std::vector<HeldJob>> heldJobs(std::string& error) = 0;
  // One Set-Job-Attributes: the attributes and job-hold-until=no-hold.
  virtual bool release(int job, const JobAttributes& attributes, std::string& error) = 0;
  virtual bool cancel(int job, const std::string& reason, std::string& error) = 0;
  virtual JobEnd jobEnd(int job) = 0;
  // Subscribes to the scheduler's job events, before the first look at the
  // jobs so that none is missed; false when the scheduler takes no
  // subscription (then the waits below are a poll).
  virtual bool watchJobs() = 0;
  // Waits up to `seconds` for a job event (without a subscription a few
  // seconds at most); true when one came or the wait cannot be narrowed
  // down, so the caller looks again.
  virtual bool waitForEvent(double seconds) = 0;
};

// The scheduler's D-Bus notifier as a wake-up: where the system bus is
// there, a subscription with the recipient "dbus://" makes the scheduler
// signal each job event on it (interface org.cups.cupsd.Notifier), and the
// agent wakes at once instead of asking the scheduler in short steps. The
// signals only wake; what happened is read from the scheduler itself.
#pragma once
#include <memory>

class SchedulerSignals {
 public:
  // Nothing when there is no system bus to listen on.
  static std::unique_ptr<SchedulerSignals> listen();
  ~SchedulerSignals();
  SchedulerSignals(const SchedulerSignals&) = delete;
  SchedulerSignals& operator=(const SchedulerSignals&) = delete;

  // Waits up to `ms` for a signal of the notifier; true when one came.
  bool wait(int ms);
  bool connected() const;

 private:
  struct Bus;
  explicit SchedulerSignals(std::unique_ptr<Bus> bus);
  std::unique_ptr<Bus> bus_;
};

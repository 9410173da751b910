// A bus of the test's own (dbus-daemon) with a notification server on it
// (org.freedesktop.Notifications), which keeps what each Notify call said
// and counts the scheduler's notifier signals. Both end with the object. A
// bus for every user stands in for the system bus, which the scheduler's
// notifier reaches as its own user.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class NotificationServer {
 public:
  struct Notice {
    std::string summary, body;
  };
  enum class Users { Own, Every };
  explicit NotificationServer(Users users = Users::Own);
  ~NotificationServer();
  NotificationServer(const NotificationServer&) = delete;
  NotificationServer& operator=(const NotificationServer&) = delete;

  // The bus's address for DBUS_SESSION_BUS_ADDRESS; empty when it did not start (why() says why).
  const std::string& address() const { return address_; }
  const std::string& why() const { return why_; }
  // Waits up to 30 s for the n-th notice (from 1); empty fields when none came.
  Notice notice(std::size_t n);
  // How many signals of the scheduler's D-Bus notifier went over the bus.
  int schedulerSignals() const { return schedulerSignals_; }

 private:
  void serve();
  std::string folder_, address_, why_;
  pid_t bus_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> named_{false};
  std::atomic<int> schedulerSignals_{0};
  std::mutex mutex_;
  std::vector<Notice> notices_;
  std::thread thread_;
};

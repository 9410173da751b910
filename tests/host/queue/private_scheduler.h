// A scheduler (cupsd) of the test's own on 127.0.0.1, with its own server
// root, spool, log, cache and state folders and a filter folder holding the
// build's plovfilter; and a device on a loopback port that keeps what each
// connection sends. Both are stopped and removed at the end.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/child_program.h"

// A port on 127.0.0.1 that nothing listens on just now.
int FreeLoopbackPort();

class PrivateScheduler {
 public:
  PrivateScheduler() = default;
  ~PrivateScheduler();
  PrivateScheduler(const PrivateScheduler&) = delete;
  PrivateScheduler& operator=(const PrivateScheduler&) = delete;

  // Starts cupsd and waits until it answers; false with the reason when it
  // cannot start here. Sets CUPS_SERVER for this process and its children.
  // The filters see the named variables of this process's environment.
  // `settings`: lines of cupsd.conf of the caller's choosing, before the
  // access rules (by default: everything logged, LogLevel debug).
  bool start(const std::string& filter, std::string& why, const std::vector<std::string>& passed = {},
             const std::string& settings = "LogLevel debug\n");
  void stop();
  const std::string& server() const { return server_; }
  // The local socket (a CUPS_SERVER value), where clients are known by their user.
  const std::string& socket() const { return socket_; }
  std::string root() const { return root_; }
  std::string log(const std::string& name) const;  // "error_log", "page_log"
  // A queue on the device socket://127.0.0.1:PORT, with the description
  // `ppd` (empty: a raw queue); false with lpadmin's words.
  bool addQueue(const std::string& name, int port, const std::string& ppd, std::string& why);
  // A queue on any device URI, with the description `ppd`.
  bool addQueue(const std::string& name, const std::string& deviceUri, const std::string& ppd, std::string& why);
  // A backend of the build's beside the system's, under its file's name; before start().
  void addBackend(const std::string& path) { backends_.push_back(path); }
  // The scheduler's log lines about the job, with a filter's quotes as it wrote them.
  std::string jobLog(int job) const;
  // Waits until the scheduler's log holds the text about the job; false after 30 s.
  bool waitForLog(int job, const std::string& text);
  // Waits until the job is completed; false after 30 s.
  bool waitCompleted(const std::string& queue, int job);

 private:
  std::string root_, server_, socket_;
  std::vector<std::string> backends_;
  int pid_ = -1;
};

class LoopbackDevice {
 public:
  LoopbackDevice();
  ~LoopbackDevice();
  int port() const { return port_; }
  // What the n-th connection (from 1) sent, once it closed; waits up to 30 s.
  std::string job(int n);
  // How many connections have closed so far.
  int received();

 private:
  void serve();
  int listener_ = -1, port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::vector<std::string> jobs_;
  std::thread thread_;
};

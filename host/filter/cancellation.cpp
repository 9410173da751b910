#include "filter/cancellation.h"

#include <pthread.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "render/ghostscript_run.h"

namespace {

// The scheduler's cancel, and the same asked by hand from a terminal.
constexpr int StopSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::mutex madeLock;
std::set<std::string>& Made() {
  static std::set<std::string>* made = new std::set<std::string>;  // taken by the signal's thread until the end
  return *made;
}

sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : StopSignals) sigaddset(&set, signal);
  return set;
}

[[noreturn]] void TakeSignals() {
  const sigset_t set = StopSet();
  int signal = SIGTERM;
  sigwait(&set, &signal);
  // Held to the end: nothing more is made once the cancel has come.
  madeLock.lock();
  StopGhostscriptRuns();
  std::error_code ignored;
  for (const std::string& name : Made()) std::filesystem::remove_all(name, ignored);
  ::signal(signal, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signal);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  raise(signal);
  _Exit(128 + signal);
}

}  // namespace

void RemoveOnCancel() {
  const sigset_t set = StopSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  std::thread(TakeSignals).detach();
}

int MakeRemovedFile(std::string& name) {
  const std::lock_guard lock(madeLock);
  const int fd = mkstemp(name.data());
  if (fd >= 0) Made().insert(name);
  return fd;
}

bool MakeRemovedFolder(std::string& name) {
  const std::lock_guard lock(madeLock);
  if (!mkdtemp(name.data())) return false;
  Made().insert(name);
  return true;
}

void RemoveMade(const std::string& name) {
  const std::lock_guard lock(madeLock);
  Made().erase(name);
  std::error_code ignored;
  std::filesystem::remove_all(name, ignored);
}

// Print queues through the queue module, loaded at the first call that
// needs it and kept.
#include "plat/system.h"
#include "queue/print_queue.h"
#include "queue/queue_module.h"

void* QueueModuleFunction(const char* entry, std::string& error) {
  // Loaded once for the whole process, and a failed load is remembered too: later calls do not try
  // again. A library that lacks the entry gives the same message as a missing one.
  static const plat::Library module = plat::LoadLibrary(QueueModuleName);
  void* function = module ? plat::GetProcAddress(module, entry) : nullptr;
  if (!function) error = "plovqueue.so saknas eller kan inte läsas in";
  return function;
}

bool PrintQueuesAvailable() { return true; }

std::optional<int> SendJobToQueue(const std::string& queue, const std::string& title,
                                  std::span<const std::string_view> parts, std::string& error) {
  const auto send = reinterpret_cast<QueueModuleSend>(QueueModuleFunction(QueueModuleSendEntry, error));
  if (!send) {
    // The reason already in `error` is read into the new text before the assignment replaces it.
    error = "kön \"" + queue + "\" kan inte nås: " + error;
    return std::nullopt;
  }
  int job = 0;
  if (!send(queue, title, parts, job, error)) return std::nullopt;
  return job;
}

bool AddQueue(const QueuePlan& plan, std::string& scheduler, bool& existed, std::string& error) {
  const auto add = reinterpret_cast<QueueModuleAdd>(QueueModuleFunction(QueueModuleAddEntry, error));
  // Without the function the call is skipped, and `error` already says why.
  return add && add(plan, scheduler, existed, error);
}

std::optional<QueueFacts> ReadQueueFacts(const std::string& name, std::string& error) {
  const auto read = reinterpret_cast<QueueModuleRead>(QueueModuleFunction(QueueModuleReadEntry, error));
  QueueFacts facts;
  // Facts read in part are dropped with the local: the caller gets a complete answer or nothing.
  if (!read || !read(name, facts, error)) return std::nullopt;
  return facts;
}

// Jobs to a print queue through the queue module, loaded at the first job
// that needs it and kept.
#include "plat/system.h"
#include "queue/print_queue.h"
#include "queue/queue_module.h"

bool PrintQueuesAvailable() { return true; }

std::optional<int> SendJobToQueue(const std::string& queue, const std::string& title, std::span<const std::string_view> parts,
                                  std::string& error) {
  static const auto send = [] {
    const plat::Library module = plat::LoadLibrary(QueueModuleName);
    return reinterpret_cast<QueueModuleSend>(plat::GetProcAddress(module, QueueModuleEntry));
  }();
  if (!send) {
    error = "kön \"" + queue + "\" kan inte nås: plovqueue.so saknas eller kan inte läsas in";
    return std::nullopt;
  }
  int job = 0;
  if (!send(queue, title, parts, job, error)) return std::nullopt;
  return job;
}

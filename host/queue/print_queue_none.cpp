// The build without a scheduler client.
#include "queue/print_queue.h"
#include "queue/queue_admin.h"

namespace {
// The tail that each message below ends with.
constexpr const char* NoSchedulerClient = "detta bygge av plovhost saknar stöd för CUPS";
}  // namespace

bool PrintQueuesAvailable() { return false; }

// The title and the document parts stay unnamed since nothing here reads them; the queue's name
// goes into the message.
std::optional<int> SendJobToQueue(const std::string& queue, const std::string&, std::span<const std::string_view>,
                                  std::string& error) {
  error = "kön \"" + queue + "\" kan inte nås: " + NoSchedulerClient;
  return std::nullopt;
}

// The scheduler's name and the existed flag are left as the caller had them, so they mean
// something only after true.
bool AddQueue(const QueuePlan& plan, std::string&, bool&, std::string& error) {
  error = "kön \"" + plan.name + "\" kan inte läggas till: " + NoSchedulerClient;
  return false;
}

std::optional<QueueFacts> ReadQueueFacts(const std::string& name, std::string& error) {
  error = "kön \"" + name + "\" kan inte nås: " + NoSchedulerClient;
  return std::nullopt;
}

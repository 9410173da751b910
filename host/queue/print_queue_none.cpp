// The build without a scheduler client.
#include "queue/print_queue.h"

bool PrintQueuesAvailable() { return false; }

// Fails with a message at every call, so a caller that skips PrintQueuesAvailable still gets a
// reason.
std::optional<int> SendJobToQueue(const std::string& queue, const std::string&, std::span<const std::string_view>,
                                  std::string& error) {
  error = "kön \"" + queue + "\" kan inte nås: detta bygge av plovhost saknar stöd för CUPS";
  return std::nullopt;
}

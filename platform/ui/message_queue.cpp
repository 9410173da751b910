// Sending and posting messages: one FIFO queue for the whole process.
// Messages posted to a proxy go to the process of its window.
#include <chrono>
#include <deque>

#include "desktop_services.h"
#include "plat/desktop.h"
#include "window_system.h"

namespace plat {
namespace {

// SendMessage calls the window's behaviour at once and returns its answer, while PostMessage
// queues a local message for DeliverQueuedMessage, which later sends it the same way. Pumping and
// waiting also serve the requests of other processes. The count of sends and the length of the
// queue let the modal loop see whether a round changed anything.
struct QueuedMessage {
  Wnd wnd;
  unsigned msg;
  WParam wParam;
  LParam lParam;
};

std::deque<QueuedMessage>& Queue() {
  static std::deque<QueuedMessage> instance;
  return instance;
}

std::uint64_t sentMessages = 0;

}  // namespace

LResult SendMessage(Wnd wnd, unsigned msg, WParam wParam, LParam lParam) {
  // Counted before the lookup, so a send to a dead handle counts too. The modal loop allows for
  // the one send that delivering a queued message makes.
  ++sentMessages;
  detail::DeliveryScope scope;
  detail::Window* window = detail::Find(wnd);
  if (!window) return 0;
  if (!window->behaviour) return detail::DefaultHandling(*window, msg, wParam, lParam);
  return window->behaviour->handle(*window, msg, wParam, lParam);
}

bool PostMessage(Wnd wnd, unsigned msg, WParam wParam, LParam lParam) {
  if (!detail::Find(wnd)) return false;
  if (detail::IsProxy(wnd)) return detail::PostRemote(wnd, msg, wParam, lParam);
  Queue().push_back({wnd, msg, wParam, lParam});
  return true;
}

int PumpMessages() {
  ServeDesktop();
  int delivered = 0;
  for (;;) {
    detail::Delivery result = detail::DeliverQueuedMessage();
    if (result == detail::Delivery::QueueEmpty) return delivered;
    // Messages posted by handlers during the loop are delivered in the same call; those whose
    // window is gone are not counted.
    if (result == detail::Delivery::Delivered) ++delivered;
  }
}

bool WaitForPostedMessage(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  // A fixed deadline keeps wake-ups that bring no message from prolonging the wait.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (!Queue().empty()) return true;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    detail::ServeDesktopFor(static_cast<int>(left.count()));
  }
}

namespace detail {

Delivery DeliverQueuedMessage() {
  auto& q = Queue();
  if (q.empty()) return Delivery::QueueEmpty;
  // Copied and removed before the send, because the handler may post messages or run a modal loop
  // on this same queue.
  QueuedMessage m = q.front();
  q.pop_front();
  if (!Find(m.wnd)) return Delivery::Dropped;
  SendMessage(m.wnd, m.msg, m.wParam, m.lParam);
  return Delivery::Delivered;
}

MessageActivity CurrentMessageActivity() { return {sentMessages, Queue().size()}; }

}  // namespace detail
}  // namespace plat

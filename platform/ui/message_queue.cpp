// Sending and posting messages: one FIFO queue for the whole process.
#include <deque>

#include "window_system.h"

namespace plat {
namespace {

struct QueuedMessage {
  Wnd wnd;
  unsigned msg;
  WParam wParam;
  LParam lParam;
};

std::deque<QueuedMessage>& queue() {
  static std::deque<QueuedMessage> instance;
  return instance;
}

}  // namespace

LResult SendMessage(Wnd wnd, unsigned msg, WParam wParam, LParam lParam) {
  detail::DeliveryScope scope;
  detail::Window* window = detail::Find(wnd);
  if (!window) return 0;
  if (!window->behaviour) return detail::DefaultHandling(*window, msg, wParam, lParam);
  return window->behaviour->handle(*window, msg, wParam, lParam);
}

bool PostMessage(Wnd wnd, unsigned msg, WParam wParam, LParam lParam) {
  if (!detail::Find(wnd)) return false;
  queue().push_back({wnd, msg, wParam, lParam});
  return true;
}

int PumpMessages() {
  int delivered = 0;
  for (;;) {
    detail::Delivery result = detail::DeliverQueuedMessage();
    if (result == detail::Delivery::QueueEmpty) return delivered;
    if (result == detail::Delivery::Delivered) ++delivered;
  }
}

namespace detail {

Delivery DeliverQueuedMessage() {
  auto& q = queue();
  if (q.empty()) return Delivery::QueueEmpty;
  QueuedMessage m = q.front();
  q.pop_front();
  if (!Find(m.wnd)) return Delivery::Dropped;
  SendMessage(m.wnd, m.msg, m.wParam, m.lParam);
  return Delivery::Delivered;
}

}  // namespace detail
}  // namespace plat

// The active and the foreground window of this process.
#include "window_system.h"

namespace plat {
namespace {

Wnd& foreground() {
  static Wnd wnd = NoWnd;
  return wnd;
}

bool isTopLevel(const detail::Window& window) { return window.parent == NoWnd; }

}  // namespace

Wnd GetActiveWindow() {
  const auto& modal = detail::ModalStack();
  if (!modal.empty()) return modal.front();
  std::vector<Wnd> windows = detail::AllWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    const detail::Window* window = detail::Find(*it);
    if (window->isDialog && isTopLevel(*window) && window->visible) return *it;
  }
  return NoWnd;
}

Wnd GetForegroundWindow() { return IsWindow(foreground()) ? foreground() : NoWnd; }

bool SetForegroundWindow(Wnd wnd) {
  const detail::Window* window = detail::Find(wnd);
  if (!window || !isTopLevel(*window)) return false;
  foreground() = wnd;
  return true;
}

}  // namespace plat

// The active window of this process and the foreground window. The
// foreground window is the desktop's: a process that has none of its own
// alive sees the one another process recorded, through a proxy.
#include "desktop_services.h"
#include "window_system.h"

namespace plat {
namespace {

Wnd& Foreground() {
  static Wnd wnd = NoWnd;
  return wnd;
}

bool IsTopLevel(const detail::Window& window) { return window.parent == NoWnd; }

}  // namespace

Wnd GetActiveWindow() {
  const auto& modal = detail::ModalStack();
  if (!modal.empty()) return modal.front();
  std::vector<Wnd> windows = detail::AllWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    const detail::Window* window = detail::Find(*it);
    if (window->isDialog && IsTopLevel(*window) && window->visible) return *it;
  }
  return NoWnd;
}

namespace detail {

Wnd LocalForeground() { return IsWindow(Foreground()) ? Foreground() : NoWnd; }

}  // namespace detail

Wnd GetForegroundWindow() {
  if (Wnd local = detail::LocalForeground()) return local;
  return detail::RemoteForeground();
}

bool SetForegroundWindow(Wnd wnd) {
  const detail::Window* window = detail::Find(wnd);
  if (!window || !IsTopLevel(*window)) return false;
  if (detail::IsProxy(wnd)) {
    if (!detail::ForegroundRemote(wnd)) return false;
  } else {
    detail::PublishForeground(wnd);
  }
  Foreground() = wnd;
  return true;
}

}  // namespace plat

// The keyboard focus: one window of the process, and per dialog the control
// that had it last (restored when the dialog gets the focus back).
#include "window_system.h"

namespace plat {
namespace {

Wnd& ProcessFocus() {
  static Wnd focus = NoWnd;
  return focus;
}

}  // namespace

Wnd SetFocus(Wnd wnd) {
  Wnd old = GetFocus();
  detail::Window* window = nullptr;
  if (wnd != NoWnd) {
    window = detail::Find(wnd);
    if (!window || !window->visible || !window->enabled) return NoWnd;
  }
  if (old == wnd) return old;
  if (old != NoWnd) SendMessage(old, WM_KILLFOCUS, wnd, 0);
  ProcessFocus() = wnd;
  if (window) {
    if (detail::Window* dialog = detail::Find(window->parent)) dialog->focus = wnd;
    SendMessage(wnd, WM_SETFOCUS, old, 0);
  }
  return old;
}

Wnd GetFocus() {
  Wnd focus = ProcessFocus();
  return IsWindow(focus) ? focus : NoWnd;
}

}  // namespace plat

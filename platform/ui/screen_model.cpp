// The window model as the screen's view reads it.
#include "desktop_services.h"
#include "plat/screen.h"
#include "window_system.h"

namespace plat {

// These queries let a view read the window table without changing it. Those that take a handle
// look it up afresh and give a neutral value when it is unknown. The lists are copies, so a later
// change to the windows leaves them intact, though their handles may have died.
std::vector<Wnd> GetTopLevelDialogs() {
  std::vector<Wnd> dialogs;
  for (Wnd wnd : detail::AllWindows()) {
    const detail::Window* window = detail::Find(wnd);
    if (window->isDialog && window->parent == NoWnd && !detail::IsProxy(wnd)) dialogs.push_back(wnd);
  }
  return dialogs;
}

std::vector<Wnd> GetChildWindows(Wnd dialog) {
  const detail::Window* window = detail::Find(dialog);
  return window ? window->children : std::vector<Wnd>{};
}

ControlKind GetControlKind(Wnd control) {
  const detail::Window* window = detail::Find(control);
  // Label also stands for an unknown handle, so it does not prove that the control exists.
  return window ? window->kind : ControlKind::Label;
}

const DialogTemplate* GetDialogTemplate(Wnd dialog) {
  const detail::Window* window = detail::Find(dialog);
  return window && window->isDialog ? FindDialogTemplate(window->instance, window->id) : nullptr;
}

Instance GetDialogInstance(Wnd dialog) {
  const detail::Window* window = detail::Find(dialog);
  return window && window->isDialog ? window->instance : nullptr;
}

}  // namespace plat

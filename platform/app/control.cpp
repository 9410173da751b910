// Control objects. Subclassing swaps the control's behaviour in the window
// table for a hook that owns the original one and asks the object first.
#include "plat/app/control.h"

#include "plat/app/dialog.h"
#include "window_system.h"

namespace plat {

// Ties a control object to a window, either by handle alone (Attach) or by also placing this hook
// in the window's behaviour slot (Subclass). A hooked message runs from handle to the object's
// WindowProc, and from there through DefWindowProc to the original behaviour. The window owns the
// hook and the hook owns the original, while the object and the hook point at each other without
// owning. Whichever goes first therefore has to clear the other's pointer.
class Control::Hook : public detail::WindowClass {
 public:
  Hook(Control* control, std::unique_ptr<detail::WindowClass> original)
      : control_(control), original_(std::move(original)) {}
  // The window is gone before the object: the object forgets it.
  ~Hook() override {
    if (control_) {
      control_->hook_ = nullptr;
      control_->wnd_ = NoWnd;
    }
  }

  LResult handle(detail::Window& self, unsigned msg, WParam wParam, LParam lParam) override {
    if (control_) return control_->WindowProc(msg, wParam, lParam);
    return original(self, msg, wParam, lParam);
  }

  // Without an earlier behaviour the message falls back to the window system's default handling.
  LResult original(detail::Window& self, unsigned msg, WParam wParam, LParam lParam) {
    return original_ ? original_->handle(self, msg, wParam, lParam)
                     : detail::DefaultHandling(self, msg, wParam, lParam);
  }

  // Null once the object has detached; messages then pass straight to the original.
  Control* control_;
  std::unique_ptr<detail::WindowClass> original_;
};

Control::~Control() { Detach(); }

bool Control::Attach(Wnd control) {
  // An object holds one window at a time, so a second Attach fails until Detach.
  if (wnd_ != NoWnd || !detail::Find(control)) return false;
  wnd_ = control;
  return true;
}

bool Control::Attach(const Dialog& dialog, int id) { return Attach(dialog.GetDlgItem(id)); }

bool Control::Subclass(Wnd control) {
  detail::Window* window = detail::Find(control);
  if (wnd_ != NoWnd || !window) return false;
  auto hook = std::make_unique<Hook>(this, std::move(window->behaviour));
  // Taken before the move below, which leaves the local pointer empty.
  hook_ = hook.get();
  window->behaviour = std::move(hook);
  wnd_ = control;
  return true;
}

bool Control::Subclass(const Dialog& dialog, int id) { return Subclass(dialog.GetDlgItem(id)); }

void Control::Detach() {
  if (hook_) {
    Hook* hook = hook_;
    hook_ = nullptr;
    // Cleared before the hook can be destroyed, so its destructor leaves the object alone.
    hook->control_ = nullptr;
    detail::Window* window = detail::Find(wnd_);
    // Destroys the hook; a window already removed keeps it until it is freed.
    if (window && window->behaviour.get() == hook) window->behaviour = std::move(hook->original_);
  }
  wnd_ = NoWnd;
}

int Control::GetDlgCtrlID() const { return plat::GetDlgCtrlID(wnd_); }

LResult Control::SendMessage(unsigned msg, WParam wParam, LParam lParam) const {
  return plat::SendMessage(wnd_, msg, wParam, lParam);
}

void Control::SetWindowText(std::u16string_view text) { plat::SetWindowText(wnd_, text); }
std::u16string Control::GetWindowText() const { return plat::GetWindowText(wnd_); }
bool Control::EnableWindow(bool enable) { return plat::EnableWindow(wnd_, enable); }
bool Control::IsWindowEnabled() const { return plat::IsWindowEnabled(wnd_); }
bool Control::ShowWindow(int command) { return plat::ShowWindow(wnd_, command); }
bool Control::IsWindowVisible() const { return plat::IsWindowVisible(wnd_); }
void Control::SetFocus() { plat::SetFocus(wnd_); }

LResult Control::WindowProc(unsigned msg, WParam wParam, LParam lParam) {
  // A true answer from OnKeyDown swallows the key: the original behaviour never sees it.
  if (msg == WM_KEYDOWN && OnKeyDown(static_cast<unsigned>(wParam))) return 0;
  return DefWindowProc(msg, wParam, lParam);
}

bool Control::OnKeyDown(unsigned) { return false; }

LResult Control::DefWindowProc(unsigned msg, WParam wParam, LParam lParam) {
  detail::Window* window = detail::Find(wnd_);
  if (!window) return 0;
  // Must bypass the window's behaviour slot, since sending the message again would re-enter
  // WindowProc without end. An object that is only attached has no hook and can send normally.
  if (hook_) return hook_->original(*window, msg, wParam, lParam);
  return plat::SendMessage(wnd_, msg, wParam, lParam);
}

}  // namespace plat

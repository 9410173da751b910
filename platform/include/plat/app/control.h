// A control of a dialog seen as an object. Attach only wraps the control;
// Subclass also puts the object in front of the control's own handling, so
// that a derived class sees the control's messages first (WindowProc,
// OnKeyDown) and passes on what it does not handle (DefWindowProc).
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "plat/export.h"
#include "plat/types.h"
#include "plat/window.h"

namespace plat {

class Dialog;

class PLAT_API Control {
 public:
  Control() = default;
  // A subclassed control gets its own handling back.
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // False when there is no such control or the object already has one.
  bool Attach(Wnd control);
  bool Attach(const Dialog& dialog, int id);
  bool Subclass(Wnd control);
  bool Subclass(const Dialog& dialog, int id);
  // Forgets the control (and gives a subclassed one its own handling back).
  void Detach();

  Wnd GetSafeHwnd() const { return wnd_; }
  int GetDlgCtrlID() const;
  LResult SendMessage(unsigned msg, WParam wParam = 0, LParam lParam = 0) const;

  void SetWindowText(std::u16string_view text);
  std::u16string GetWindowText() const;
  bool EnableWindow(bool enable);
  bool IsWindowEnabled() const;
  bool ShowWindow(int command);
  bool IsWindowVisible() const;
  void SetFocus();

 protected:
  // Every message of a subclassed control arrives here first. The default
  // gives WM_KEYDOWN to OnKeyDown and the rest, and unhandled keys, to the
  // control's own handling.
  virtual LResult WindowProc(unsigned msg, WParam wParam, LParam lParam);
  // True when the key was handled.
  virtual bool OnKeyDown(unsigned virtualKey);
  // The control's own handling of a message.
  LResult DefWindowProc(unsigned msg, WParam wParam, LParam lParam);

 private:
  class Hook;
  friend class Hook;
  Wnd wnd_ = NoWnd;
  Hook* hook_ = nullptr;  // owned by the control's window while subclassed
};

}  // namespace plat

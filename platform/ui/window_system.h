// Internal: the window table of the process and the behaviour of window
// classes. Controls (ui/controls) and the dialog manager build on it.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/types.h"
#include "plat/window.h"

namespace plat::detail {

struct Window;

// What a kind of window does with its messages. A control's class answers
// its own messages and leaves the rest to DefaultHandling.
class WindowClass {
 public:
  virtual ~WindowClass() = default;
  virtual LResult handle(Window& self, unsigned msg, WParam wParam, LParam lParam) = 0;
};

struct Window {
  Wnd handle = NoWnd;
  Wnd parent = NoWnd;  // a control's dialog
  Wnd owner = NoWnd;   // a dialog's owner
  int id = -1;         // control id; the template id for dialogs
  bool isDialog = false;
  ControlKind kind = ControlKind::Label;  // for controls
  std::u16string text;                    // caption or control text
  std::uint32_t style = 0;
  bool enabled = true;
  bool visible = true;
  Rect rect;  // pixels; controls relative to their dialog
  std::map<std::u16string, void*> properties;
  std::vector<Wnd> children;  // in template order (tab order)
  std::unique_ptr<WindowClass> behaviour;

  // Dialogs only.
  Instance instance = nullptr;
  DialogProc proc = nullptr;
  bool modal = false;
  bool ended = false;
  LResult result = 0;
  Wnd focus = NoWnd;  // the control that has the focus
};

// The window table. Handles are never reused within a process.
Window* Find(Wnd wnd);
Wnd Add(std::unique_ptr<Window> window);
void Remove(Wnd wnd);

// The standard handling of WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH and the
// messages no class answers (0).
LResult DefaultHandling(Window& self, unsigned msg, WParam wParam, LParam lParam);

// Sends WM_COMMAND (id, code) from a control to its dialog.
void NotifyParent(const Window& control, unsigned code);

// The behaviour of a control built from a template entry; implemented in
// ui/controls/control_factory.cpp.
std::unique_ptr<WindowClass> CreateControlClass(const ControlTemplate& entry);

// The dialog currently waiting for the user, innermost first; used by the
// agents and by GetActiveWindow.
const std::vector<Wnd>& ModalStack();

// --- Shared by the files of the window core ----------------------------------
// Every window of the process, in the order they were created.
std::vector<Wnd> AllWindows();

// Keeps removed windows alive while a message is handled, so that a window
// may be destroyed from within its own procedure.
class DeliveryScope {
 public:
  DeliveryScope();
  ~DeliveryScope();
  DeliveryScope(const DeliveryScope&) = delete;
  DeliveryScope& operator=(const DeliveryScope&) = delete;
};

// Takes the oldest queued message and delivers it; one for a window that
// no longer exists is dropped.
enum class Delivery { QueueEmpty, Delivered, Dropped };
Delivery DeliverQueuedMessage();

// The messages sent so far and those waiting: the modal loop compares them
// before and after a round to see whether the round did anything.
struct MessageActivity {
  std::uint64_t sent = 0;
  std::size_t queued = 0;
  bool operator==(const MessageActivity&) const = default;
};
MessageActivity CurrentMessageActivity();

// Builds a hidden dialog and its controls from a template (each control
// gets WM_CREATE once all are built); NoWnd when the template is missing.
Wnd BuildDialog(Instance instance, int templateId, Wnd owner, DialogProc proc, bool modal);
// Sends WM_INITDIALOG, sets the default focus when the procedure asks for
// it and shows the dialog (modal ones always, modeless ones when the
// template has WS_VISIBLE).
void InitDialog(Wnd dialog, LParam initParam);

// The first visible, enabled control with WS_TABSTOP after `from` (from
// the start when from is not a control of the dialog), wrapping around.
Wnd NextTabStop(const Window& dialog, Wnd from);

}  // namespace plat::detail

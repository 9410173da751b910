// The dialog manager: dialogs and their controls built from templates, the
// dialog class that calls the dialog procedure, and the keys of a dialog.
#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/shell.h"
#include "window_system.h"

namespace plat {
namespace {

// C++ division truncates towards zero; this rounds down, so positions left of or above the origin
// round the same way as the others: -48 / 32 gives -2, not -1. The divisor must be positive, as
// only the sign of value is tested.
int FloorDiv(long long value, long long divisor) {
  long long q = value / divisor;
  if (value % divisor != 0 && value < 0) --q;
  return static_cast<int>(q);
}

// A base unit of 6 x 13 pixels at 8 points, scaled with the point size;
// a dialog unit is a quarter of the base width and an eighth of its height.
Rect DialogUnitsToPixels(Rect units, int pointSize) {
  // A template without a positive point size is measured as 8 points. There 50 units across are 50
  // * 6 * 8 / 32 = 75 pixels, and 14 units down are 14 * 13 * 8 / 64 = 22.75, rounded down to 22.
  if (pointSize <= 0) pointSize = 8;
  auto x = [&](int v) { return FloorDiv(static_cast<long long>(v) * 6 * pointSize, 32); };
  auto y = [&](int v) { return FloorDiv(static_cast<long long>(v) * 13 * pointSize, 64); };
  return {x(units.left), y(units.top), x(units.right), y(units.bottom)};
}

// The dialog procedure sees each message first, and a nonzero answer from it is final. On zero the
// handling below applies, then the default one.
class DialogClass : public detail::WindowClass {
 public:
  LResult handle(detail::Window& self, unsigned msg, WParam wParam, LParam lParam) override {
    LResult answer = self.proc ? self.proc(self.handle, msg, wParam, lParam) : 0;
    // For these two messages zero is an answer too and must reach the sender: InitDialog reads it
    // as leaving the focus alone.
    if (msg == WM_INITDIALOG || msg == WM_VKEYTOITEM || answer != 0) return answer;
    switch (msg) {
      case WM_CLOSE:
        // Closing destroys nothing here: it becomes the same IDCANCEL command that Escape sends,
        // and the procedure decides. Without WS_SYSMENU the message is swallowed.
        if (self.style & WS_SYSMENU) {
          SendMessage(self.handle, WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED),
                      static_cast<LParam>(GetDlgItem(self.handle, IDCANCEL)));
        }
        return 0;
      case WM_SETFOCUS:
        // The dialog passes the focus on to the control that had it last.
        if (self.focus != NoWnd) SetFocus(self.focus);
        return 0;
      case WM_NEXTDLGCTL:
        // A nonzero lParam makes wParam the handle to focus. With zero, wParam is not read and the
        // focus moves forwards from the current control.
        if (lParam != 0) {
          SetFocus(static_cast<Wnd>(wParam));
        } else if (Wnd next = detail::NextTabStop(self, self.focus)) {
          SetFocus(next);
        }
        return 0;
      default: return detail::DefaultHandling(self, msg, wParam, lParam);
    }
  }
};

bool IsTabStop(const detail::Window& control) {
  return (control.style & WS_TABSTOP) && control.visible && control.enabled;
}

Wnd DefaultPushButton(const detail::Window& dialog) {
  for (Wnd child : dialog.children) {
    const detail::Window* control = detail::Find(child);
    // The low four bits of the style hold the button type, so they are compared as a whole. A
    // disabled default button is still returned; ClickButton is what stops it.
    if (control && control->kind == ControlKind::PushButton && (control->style & 0x000Fu) == BS_DEFPUSHBUTTON) {
      return child;
    }
  }
  return NoWnd;
}

// Return on a disabled button does nothing.
void ClickButton(Wnd dialog, Wnd button, int id) {
  // NoWnd passes this test, so the command goes out, with lParam 0, even if the dialog has no such
  // button.
  if (button != NoWnd && !IsWindowEnabled(button)) return;
  SendMessage(dialog, WM_COMMAND, MakeWParam(static_cast<unsigned>(id), BN_CLICKED), static_cast<LParam>(button));
}

}  // namespace

namespace detail {

// Searches forwards in child order and wraps round, trying from itself last: with from at index 2
// of 4 the order is 3, 0, 1, 2. A from that is no child, such as NoWnd, gives the first tab stop.
// Without children the loop never runs, so the modulo never divides by zero.
Wnd NextTabStop(const Window& dialog, Wnd from) {
  const auto& children = dialog.children;
  std::size_t start = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i] == from) start = i + 1;
  }
  for (std::size_t n = 0; n < children.size(); ++n) {
    Wnd candidate = children[(start + n) % children.size()];
    const Window* control = Find(candidate);
    if (control && IsTabStop(*control)) return candidate;
  }
  return NoWnd;
}

Wnd BuildDialog(Instance instance, int templateId, Wnd owner, DialogProc proc, bool modal) {
  const DialogTemplate* dialogTemplate = FindDialogTemplate(instance, templateId);
  if (!dialogTemplate) return NoWnd;
  const DialogTemplate& t = *dialogTemplate;

  auto window = std::make_unique<Window>();
  window->owner = owner;
  window->id = templateId;
  window->isDialog = true;
  window->text = t.caption ? t.caption : u"";
  window->style = t.style;
  window->enabled = !(t.style & WS_DISABLED);
  window->visible = false;  // shown once WM_INITDIALOG is answered
  // Origin and size are scaled apart, so that rounding cannot make the dialog's size depend on
  // where it stands.
  Rect origin = DialogUnitsToPixels({t.x, t.y, t.x, t.y}, t.pointSize);
  Rect size = DialogUnitsToPixels({0, 0, t.cx, t.cy}, t.pointSize);
  window->rect = {origin.left, origin.top, origin.left + size.right, origin.top + size.bottom};
  window->instance = instance;
  window->proc = proc;
  window->modal = modal;
  window->behaviour = std::make_unique<DialogClass>();
  // The window is handed over here; from now on it is reached through its handle.
  Wnd dialog = Add(std::move(window));
  TheJournal().dialogsOpened.push_back(templateId);

  for (std::size_t i = 0; i < t.controlCount; ++i) {
    const ControlTemplate& entry = t.controls[i];
    auto control = std::make_unique<Window>();
    control->parent = dialog;
    control->id = entry.id;
    control->kind = entry.kind;
    control->text = entry.text ? entry.text : u"";
    control->style = entry.style;
    control->enabled = !(entry.style & WS_DISABLED);
    control->visible = (entry.style & WS_VISIBLE) != 0;
    // Edges are scaled, not widths, so controls that touch in units also touch in pixels. At 8
    // points, units 1 to 2 become pixels 1 to 3, and units 2 to 3 become 3 to 4.
    control->rect = DialogUnitsToPixels({entry.x, entry.y, entry.x + entry.cx, entry.y + entry.cy}, t.pointSize);
    control->behaviour = CreateControlClass(entry);
    Wnd handle = Add(std::move(control));
    // The order of the template becomes the tab order and bounds the radio button groups.
    Find(dialog)->children.push_back(handle);
  }
  // Sent only when all controls exist, so a control can find its siblings, and over a copy, since
  // a handler may change the list.
  for (Wnd child : std::vector<Wnd>(Find(dialog)->children)) SendMessage(child, WM_CREATE, 0, 0);
  return dialog;
}

void InitDialog(Wnd dialog, LParam initParam) {
  Window* window = Find(dialog);
  if (!window) return;
  // The procedure is told the first tab stop; a nonzero answer lets the focus go there.
  if (SendMessage(dialog, WM_INITDIALOG, NextTabStop(*window, NoWnd), initParam) != 0) {
    // The procedure may have hidden or disabled controls: look again.
    if ((window = Find(dialog))) {
      if (Wnd focus = NextTabStop(*window, NoWnd)) SetFocus(focus);
    }
  }
  // The procedure and the focus messages may have destroyed or ended the dialog, so the old
  // pointer is not reused. One already ended is never shown; a modal one is shown even without
  // WS_VISIBLE.
  window = Find(dialog);
  if (window && !window->ended && (window->modal || (window->style & WS_VISIBLE))) {
    ShowWindow(dialog, SW_SHOW);
  }
}

}  // namespace detail

int GetDialogTemplateId(Wnd dialog) {
  const detail::Window* window = detail::Find(dialog);
  return window && window->isDialog ? window->id : 0;
}

void DialogKey(Wnd dialog, unsigned virtualKey) {
  const detail::Window* window = detail::Find(dialog);
  if (!window || !window->isDialog) return;
  // A page inside a sheet has no buttons of its own: Return and Escape are
  // the sheet's.
  const Wnd sheet = GetParent(dialog);
  const detail::Window* holder = detail::Find(sheet);
  if ((window->style & WS_CHILD) && holder && holder->isDialog &&
      (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE)) {
    DialogKey(sheet, virtualKey);
    return;
  }
  switch (virtualKey) {
    case VK_RETURN:
      if (Wnd button = DefaultPushButton(*window)) {
        ClickButton(dialog, button, GetDlgCtrlID(button));
      } else {
        ClickButton(dialog, GetDlgItem(dialog, IDOK), IDOK);
      }
      break;
    case VK_ESCAPE:
      SendMessage(dialog, WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED),
                  static_cast<LParam>(GetDlgItem(dialog, IDCANCEL)));
      break;
    case VK_TAB:
      // With no focus recorded, Tab goes to the first tab stop.
      if (Wnd next = detail::NextTabStop(*window, window->focus)) SetFocus(next);
      break;
    case VK_F1: {
      // Help concerns the focused control, else the dialog itself. The info lives on this stack
      // frame, so a receiver must not keep the pointer.
      HelpInfo info{window->id, dialog};
      if (const detail::Window* focused = detail::Find(window->focus)) {
        info = {focused->id, focused->handle};
      }
      SendMessage(dialog, WM_HELP, 0, reinterpret_cast<LParam>(&info));
      break;
    }
    default: break;
  }
}

}  // namespace plat

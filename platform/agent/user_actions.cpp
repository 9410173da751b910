// What a user does to a dialog. Every action goes through the messages the
// controls get from the keyboard and the mouse, so the notifications follow
// as they would for a real user. A control the user cannot reach (missing,
// hidden, disabled, or in a disabled dialog) makes the action fail.
#include <string>

#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/window.h"
#include "window_system.h"

namespace plat::user {
namespace {

// Performs a user's action by finding the control by dialog and id, refusing it with a UserError
// if it is out of reach, giving it the focus and sending it the message that stands for the
// action. Tests of the control's kind and of item indices come before the focus moves, so a
// refused action leaves the focus where it was. PressDialogKey and Close concern the dialog itself
// and check no control. Nothing is remembered between calls.
std::string DialogName(Wnd dialog) { return "dialog " + std::to_string(GetDialogTemplateId(dialog)); }

// Builds the error and leaves the throw to the caller; for template 100 and control 5 it can read
// "dialog 100: control 5 is hidden".
UserError ControlError(Wnd dialog, int id, const std::string& why) {
  return UserError(DialogName(dialog) + ": control " + std::to_string(id) + " " + why);
}

void RequireDialog(Wnd dialog) {
  // Tested first, and named by its handle, because a handle that is no window has no template id
  // to report.
  if (!IsWindow(dialog)) throw UserError("window " + std::to_string(dialog) + " is no dialog");
  if (!IsWindowEnabled(dialog)) throw UserError(DialogName(dialog) + " is disabled");
}

// The first obstacle found is the one reported, so a control both hidden and disabled is called
// hidden.
Wnd Reach(Wnd dialog, int id) {
  RequireDialog(dialog);
  Wnd control = GetDlgItem(dialog, id);
  if (control == NoWnd) throw ControlError(dialog, id, "does not exist");
  if (!IsWindowVisible(control)) throw ControlError(dialog, id, "is hidden");
  if (!IsWindowEnabled(control)) throw ControlError(dialog, id, "is disabled");
  return control;
}

// The result of Find is used without a test, so pass a handle that Reach has just returned.
ControlKind KindOf(Wnd control) { return detail::Find(control)->kind; }

bool IsButton(ControlKind kind) {
  return kind == ControlKind::PushButton || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

// Valid indices run from 0 to count - 1: with three items, 2 passes and 3 throws. An empty list of
// indices passes.
void RequireItems(Wnd dialog, int id, LResult count, const std::vector<int>& indices) {
  for (int index : indices)
    if (index < 0 || index >= count) throw ControlError(dialog, id, "has no item " + std::to_string(index));
}

}  // namespace

void Type(Wnd dialog, int id, std::u16string_view text) {
  Wnd control = Reach(dialog, id);
  SetFocus(control);
  // Each UTF-16 unit is a message of its own, so a character outside the basic plane arrives as
  // two.
  for (char16_t ch : text) SendMessage(control, WM_CHAR, ch, 0);
}

void Paste(Wnd dialog, int id, std::u16string_view text) {
  Wnd control = Reach(dialog, id);
  SetFocus(control);
  // The message carries a pointer and no length, and a view need not end in a zero. The copy adds
  // one and lives until SendMessage returns.
  std::u16string terminated(text);
  SendMessage(control, WM_PASTE, 0, reinterpret_cast<LParam>(terminated.c_str()));
}

void ClearText(Wnd dialog, int id) {
  Wnd control = Reach(dialog, id);
  SetFocus(control);
  // The range 0 to -1 selects the whole text, so the single Delete key below removes all of it.
  SendMessage(control, EM_SETSEL, 0, -1);
  SendMessage(control, WM_KEYDOWN, VK_DELETE, 0);
}

void Click(Wnd dialog, int id) {
  Wnd control = Reach(dialog, id);
  if (!IsButton(KindOf(control))) throw ControlError(dialog, id, "is not a button");
  SetFocus(control);
  SendMessage(control, BM_CLICK, 0, 0);
}

void SetCheck(Wnd dialog, int id, bool checked) {
  Wnd control = Reach(dialog, id);
  ControlKind kind = KindOf(control);
  if (kind != ControlKind::CheckBox && kind != ControlKind::RadioButton)
    throw ControlError(dialog, id, "is not a check box or radio button");
  // Any state other than BST_CHECKED counts as unchecked. The click follows when the state differs
  // from the wanted one, so asking for the present state notifies nobody.
  bool isChecked = SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (isChecked != checked) Click(dialog, id);
}

void Select(Wnd dialog, int id, const std::vector<int>& indices) {
  Wnd control = Reach(dialog, id);
  ControlKind kind = KindOf(control);
  if (kind != ControlKind::ListBox && kind != ControlKind::ComboBox)
    throw ControlError(dialog, id, "is not a list box or drop-down list");
  // The LBS_ bits are read for a list box alone, as the same bits in a combo box's style have
  // other meanings. With multiple selection, any number of indices will do, even none.
  bool multiple = kind == ControlKind::ListBox && (GetWindowStyle(control) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
  if (!multiple && indices.size() != 1) throw ControlError(dialog, id, "selects exactly one item");
  bool list = kind == ControlKind::ListBox;
  RequireItems(dialog, id, SendMessage(control, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0), indices);
  SetFocus(control);
  // A list box gets the number of indices and a pointer to the caller's array; a drop-down list
  // gets the index itself, which exists because the size was tested above.
  if (list)
    SendMessage(control, LB_USERSELECT, indices.size(), reinterpret_cast<LParam>(indices.data()));
  else
    SendMessage(control, CB_USERSELECT, static_cast<WParam>(indices.front()), 0);
}

void DoubleClick(Wnd dialog, int id, int index) {
  Wnd control = Reach(dialog, id);
  if (KindOf(control) != ControlKind::ListBox) throw ControlError(dialog, id, "is not a list box");
  RequireItems(dialog, id, SendMessage(control, LB_GETCOUNT, 0, 0), {index});
  SetFocus(control);
  // Here wParam holds the item's index, not the key flags that Windows puts there, and no mouse
  // position is sent.
  SendMessage(control, WM_LBUTTONDBLCLK, static_cast<WParam>(index), 0);
}

// Sends the key going down and nothing more; characters meant as text go through Type.
void PressKey(Wnd dialog, int id, unsigned virtualKey) {
  Wnd control = Reach(dialog, id);
  SetFocus(control);
  SendMessage(control, WM_KEYDOWN, virtualKey, 0);
}

void PressDialogKey(Wnd dialog, unsigned virtualKey) {
  RequireDialog(dialog);
  DialogKey(dialog, virtualKey);
}

void Close(Wnd dialog) {
  RequireDialog(dialog);
  SendMessage(dialog, WM_CLOSE, 0, 0);
}

}  // namespace plat::user

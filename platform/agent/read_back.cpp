// What a user can see of a dialog, read back through the controls' messages.
#include <string>

#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/window.h"
#include "window_system.h"

namespace plat::inspect {
namespace {

// Turns a missing control into a UserError that names dialog and control, so the readers below
// never send a message to NoWnd. Exists asks GetDlgItem itself, since absence is a valid answer
// there.
Wnd Control(Wnd dialog, int id) {
  Wnd control = GetDlgItem(dialog, id);
  if (control == NoWnd)
    throw UserError("dialog " + std::to_string(GetDialogTemplateId(dialog)) + ": control " + std::to_string(id) +
                    " does not exist");
  return control;
}

// Combo boxes and list boxes answer different messages for the same question. Callers treat
// whatever is not a combo box as a list box.
bool IsComboBox(Wnd control) { return detail::Find(control)->kind == ControlKind::ComboBox; }

}  // namespace

std::u16string Text(Wnd dialog, int id) { return GetWindowText(Control(dialog, id)); }

// A three-state box in its indeterminate state counts as not checked.
bool Checked(Wnd dialog, int id) { return SendMessage(Control(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

bool Enabled(Wnd dialog, int id) { return IsWindowEnabled(Control(dialog, id)); }

bool Visible(Wnd dialog, int id) { return IsWindowVisible(Control(dialog, id)); }

bool Exists(Wnd dialog, int id) { return GetDlgItem(dialog, id) != NoWnd; }

int Limit(Wnd dialog, int id) { return static_cast<int>(SendMessage(Control(dialog, id), EM_GETLIMITTEXT, 0, 0)); }

std::vector<std::u16string> Items(Wnd dialog, int id) {
  Wnd control = Control(dialog, id);
  bool combo = IsComboBox(control);
  LResult count = SendMessage(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  std::vector<std::u16string> items;
  // A negative count, the controls' error result, runs no round and gives an empty list.
  for (LResult i = 0; i < count; ++i) {
    WParam index = static_cast<WParam>(i);
    LResult length = SendMessage(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
    // One unit more than the length, for the terminating null: a text of 5 units gets a buffer of
    // 6 and is cut back to the 5 copied. An error length still leaves room for the null.
    std::u16string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, u'\0');
    LResult copied =
        SendMessage(control, combo ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LParam>(text.data()));
    // A failed copy becomes an empty text instead of being dropped, so positions in the result
    // still match item indexes.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    items.push_back(std::move(text));
  }
  return items;
}

std::vector<int> Selection(Wnd dialog, int id) {
  Wnd control = Control(dialog, id);
  if (IsComboBox(control)) {
    LResult selected = SendMessage(control, CB_GETCURSEL, 0, 0);
    if (selected < 0) return {};
    return {static_cast<int>(selected)};
  }
  // With multiple selection LB_GETCURSEL gives the item with the focus, selected or not, so the
  // selected indexes are fetched as an array.
  if (GetWindowStyle(control) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
    LResult count = SendMessage(control, LB_GETSELCOUNT, 0, 0);
    std::vector<int> selected(static_cast<std::size_t>(count > 0 ? count : 0));
    LResult got = SendMessage(control, LB_GETSELITEMS, selected.size(), reinterpret_cast<LParam>(selected.data()));
    // Cut to the number really stored; an error gives an empty selection.
    selected.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return selected;
  }
  LResult selected = SendMessage(control, LB_GETCURSEL, 0, 0);
  // A negative index means that no item is selected.
  if (selected < 0) return {};
  return {static_cast<int>(selected)};
}

std::u16string Caption(Wnd dialog) { return GetWindowText(dialog); }

int TemplateId(Wnd dialog) { return GetDialogTemplateId(dialog); }

}  // namespace plat::inspect

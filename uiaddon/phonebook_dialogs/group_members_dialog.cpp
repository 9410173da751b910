// The read-only member view of a group (template 700), opened from the
// group editor for the group selected in its list 601.
#include <vector>

#include "dialog_support/list_box_text.h"
#include "dialog_support/list_search.h"
#include "phonebook_dialogs/entry_dialog.h"
#include "phonebook_dialogs/group_dialog.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

namespace {

// The group is found through the owner's selection, since the dialog gets no parameter. An empty
// selection or a group that yields no members returns false, and the view closes at once with 2.
bool OpenMemberView(plat::Wnd dialog) {
  const plat::Wnd owner = plat::GetOwner(dialog);
  const std::vector<int> selected = SelectedLines(owner, IDC_PHONEBOOK_LIST);
  if (selected.empty()) return false;
  const std::u16string name = SplitGroupLine(ListLine(owner, IDC_PHONEBOOK_LIST, selected.front()));
  plat::SetWindowText(dialog, name + u" Gruppegenskaper");
  // The members go into this dialog's own list, which has the same control ID as the list in the
  // owner; only the window handle tells them apart.
  if (ExpandGroup(dialog, IDC_PHONEBOOK_LIST, name, ExpandToMemberList) == 0) return false;
  plat::SendDlgItemMessage(dialog, IDC_SEARCH, plat::EM_LIMITTEXT, 30, 0);
  return true;
}

// The view itself cannot change the group, but this opens the normal entry editor, which can store
// changes to the single entry and then updates this list.
void ShowMemberProperties(plat::Wnd dialog) {
  const std::vector<int> selected = SelectedLines(dialog, IDC_PHONEBOOK_LIST);
  if (selected.size() == 1)
    ShowEntryProperties(dialog, IDC_PHONEBOOK_LIST, ListLine(dialog, IDC_PHONEBOOK_LIST, selected.front()));
  else
    plat::MessageBox(dialog, SingleEntryNeeded, EntryPropertiesCaption, plat::MB_OK | plat::MB_ICONERROR);
}
}  // namespace

plat::LResult ShowDBGrpDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  if (msg == plat::WM_INITDIALOG) {
    if (!OpenMemberView(dialog)) plat::EndDialog(dialog, 2);
    // Returning 1 lets the system give the focus to the default control, as nothing here sets it.
    return 1;
  }
  if (msg != plat::WM_COMMAND) return 0;
  const unsigned code = plat::HiWord(wParam);
  switch (plat::LoWord(wParam)) {
    case IDC_SEARCH:
      if (code == plat::EN_CHANGE) SearchList(dialog, IDC_PHONEBOOK_LIST);
      return 1;
    case IDC_PHONEBOOK_LIST:
      if (code == plat::LBN_DBLCLK) ShowMemberProperties(dialog);
      return 1;
    case IDC_PROPERTIES: ShowMemberProperties(dialog); return 1;
    // Both buttons end with the same result because there is nothing to hand back.
    case plat::IDOK:
    case plat::IDCANCEL: plat::EndDialog(dialog, 2); return 1;
    default: return 0;
  }
}

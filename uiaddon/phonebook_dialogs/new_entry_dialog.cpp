#include "phonebook_dialogs/new_entry_dialog.h"

#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"

plat::LResult NewEntryDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  if (msg == plat::WM_INITDIALOG) {
    plat::CheckDlgButton(dialog, IDC_NEW_INDIVIDUAL, plat::BST_CHECKED);
    plat::CheckDlgButton(dialog, IDC_NEW_GROUP, plat::BST_UNCHECKED);
    return 1;
  }
  if (msg != plat::WM_COMMAND) return 0;
  switch (plat::LoWord(wParam)) {
    case plat::IDOK:
      plat::EndDialog(dialog, plat::IsDlgButtonChecked(dialog, IDC_NEW_GROUP) == plat::BST_CHECKED
                                  ? IDC_NEW_GROUP
                                  : IDC_NEW_INDIVIDUAL);
      return 1;
    case plat::IDCANCEL: plat::EndDialog(dialog, 2); return 1;
    default: return 0;
  }
}

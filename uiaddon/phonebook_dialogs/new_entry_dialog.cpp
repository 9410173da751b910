#include "phonebook_dialogs/new_entry_dialog.h"

#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/window.h"

plat::LResult NewEntryDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  if (msg == plat::WM_INITDIALOG) {
    plat::CheckDlgButton(dialog, NewIndividual, plat::BST_CHECKED);
    plat::CheckDlgButton(dialog, NewGroup, plat::BST_UNCHECKED);
    return 1;
  }
  if (msg != plat::WM_COMMAND) return 0;
  switch (plat::LoWord(wParam)) {
    case plat::IDOK:
      plat::EndDialog(dialog, plat::IsDlgButtonChecked(dialog, NewGroup) == plat::BST_CHECKED ? NewGroup
                                                                                               : NewIndividual);
      return 1;
    case plat::IDCANCEL: plat::EndDialog(dialog, 2); return 1;
    default: return 0;
  }
}

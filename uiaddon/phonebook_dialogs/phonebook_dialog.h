// The phonebook dialog: template 106 (management) and template 600
// (selection of recipients into workingList/workingInfo), one procedure for
// both; the form is told by whether list 605 exists.
#pragma once
#include <string_view>

#include "export.h"
#include "plat/dialog.h"
#include "plat/types.h"

// Ends with 0 ("Stäng", "Avbryt") or, in the selection form, 1 on OK.
PLOV_EXPORT plat::LResult PhonebookDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam);

// Reloads list 601 and sets the title and the record buttons.
void RefreshPhonebookView(plat::Wnd dialog);
// Makes path the current phonebook (remembered in the settings) and refreshes.
void SwitchPhonebook(plat::Wnd dialog, std::u16string_view path);

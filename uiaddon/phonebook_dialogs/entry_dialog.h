// The individual entry of a phonebook (template 103): edited by
// EditDBInfoDlgProc, shown read-only by ShowDBInfoDlgProc, and the glue that
// loads an entry from the current phonebook, edits it and stores it.
#pragma once
#include <cstdint>
#include <string_view>

#include "export.h"
#include "plat/types.h"
#include "store/phonebook_file.h"
#include "store/phonebook_info.h"

// The details of the entry being edited or shown; its FaxRecipient is
// commEntry (comm_dialog.h).
extern PhonebookInfo infoEntry;
// On entry to an editor the ID of the caller's list box (601 the phonebook
// list, 605 the selection list); after OK the StoreMode it decided on.
extern std::int32_t editMode;

// Only the group dialogs carry this control; the entry dialog then locks
// name and number.

PLOV_EXPORT plat::LResult EditDBInfoDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam);
PLOV_EXPORT plat::LResult ShowDBInfoDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam);

// Runs the edit dialog on commEntry/infoEntry and stores the result under
// oldLine (empty: a new entry); the list listId of dialog follows. Ok also
// when the user cancelled; the caller reports a failure.
PhonebookStatus EditEntry(plat::Wnd dialog, int listId, std::u16string_view oldLine);
// Loads the entry of the display line and edits it; reports failures itself.
void ShowEntryProperties(plat::Wnd dialog, int listId, std::u16string_view line);

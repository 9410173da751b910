// The MAPI address book: logon to a session, the address dialog and the
// evaluation of the chosen entries, logoff.
#pragma once
#include "address_books/address_book.h"
#include "dialogs/confirm_dialog.h"
#include "records/import_selection.h"

// Loads MAPI32.DLL, initialises MAPI, logs on and opens the address book.
// Only a library that cannot be loaded is told to the user.
bool OpenMapiAddressBook(AddressBook& book);
// Releases whatever the open reached and unloads the library.
void CloseMapiAddressBook(AddressBook& book);

// The whole MAPI source: open, let the user choose, evaluate, close.
void ImportFromMapi(plat::Wnd caller, ImportSelection& selection, RunStatistics& statistics);

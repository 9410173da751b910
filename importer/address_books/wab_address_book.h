// The Windows Address Book, a file the user chose or the default one: open
// through WABOpen, the address dialog and the evaluation, release.
#pragma once
#include <string>

#include "address_books/address_book.h"
#include "dialogs/confirm_dialog.h"
#include "records/import_selection.h"

// library: the library the source dialog found, empty for WAB32.DLL; file:
// the address-book file, empty for the default one.
bool OpenWabAddressBook(AddressBook& book, std::u16string_view library, std::u16string_view file);
// Releases whatever the open reached and unloads the library.
void CloseWabAddressBook(AddressBook& book);

// The whole WAB source; an address book that cannot be opened is told to
// the user, naming the file or the default address book.
void ImportFromWab(plat::Wnd caller, std::u16string_view library, std::u16string_view file, ImportSelection& selection,
                   RunStatistics& statistics);

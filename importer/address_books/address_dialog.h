// The address book's own selection dialog, where the user picks the entries
// to import.
#pragma once
#include "address_books/address_book.h"

// The chosen entries, each with at least PR_ENTRYID and PR_OBJECT_TYPE, or
// nullptr when the dialog failed or was cancelled.
mapi::AdrList* ShowAddressDialog(const AddressBook& book);

// Frees each entry's properties, then the list.
void FreeAddressList(const AddressBook& book, mapi::AdrList* entries);

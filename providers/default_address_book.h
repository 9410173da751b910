// Where the user's default address book lies: the setting
// PLOV_ADDRESS_BOOK, a vCard file or a folder of vCard files; without it
// ~/.plov/kontakter.vcf.
#pragma once
#include <memory>
#include <string>

#include "contact_book.h"

std::string DefaultAddressBookPath();

// The book of a path (file or folder, UTF-8), or nullptr when it gives none.
std::shared_ptr<const ContactBook> OpenContactBook(const std::string& path);

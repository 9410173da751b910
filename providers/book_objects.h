// The address-book objects both providers hand out over one contact book:
// the address book (entries by identifier, the selection dialog), its
// contacts and lists, and the contents table of a list. Every buffer they
// hand out is freed with FreeProviderBuffer.
#pragma once
#include <cstdint>
#include <memory>

#include "address_book_interfaces.h"
#include "contact_book.h"

// Zero-filled; nullptr when memory is short.
void* AllocateProviderBuffer(std::uint32_t size);
void FreeProviderBuffer(void* buffer);

// A new address book over the book, with one reference.
mapi::AddrBook* NewVcardAddressBook(std::shared_ptr<const ContactBook> book);

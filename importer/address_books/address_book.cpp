/*
 * Picks the allocator on each call: the WAB object when there is one, else the functions exported
 * by the MAPI library. A buffer must therefore be freed before the address book that gave it is
 * closed.
 */
#include "address_books/address_book.h"

void* AddressBook::AllocateBuffer(std::uint32_t size) const {
  void* buffer = nullptr;
  if (wab) {
    if (wab->AllocateBuffer(size, &buffer) < 0) return nullptr;
  } else if (auto allocate = reinterpret_cast<mapi::MapiAllocateBufferProc>(
                 plat::GetProcAddress(mapiLibrary, "MAPIAllocateBuffer"))) {
    if (allocate(size, &buffer) < 0) return nullptr;
  }
  return buffer;
}

void AddressBook::FreeBuffer(void* buffer) const {
  if (!buffer) return;
  if (wab) {
    wab->FreeBuffer(buffer);
  } else if (auto release =
                 reinterpret_cast<mapi::MapiFreeBufferProc>(plat::GetProcAddress(mapiLibrary, "MAPIFreeBuffer"))) {
    release(buffer);
  }
}

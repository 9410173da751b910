// The open address book of a run, MAPI or the Windows Address Book: the
// loaded library, the session or WAB object, and the address book itself.
// Buffers the program allocates or frees for the address book go through
// the allocator of the kind that is open.
#pragma once
#include <cstdint>
#include <string>

#include "address_book_interfaces.h"
#include "plat/system.h"
#include "plat/types.h"

struct AddressBook {
  plat::Wnd caller = plat::NoWnd;
  plat::Library mapiLibrary = nullptr;
  plat::Library wabLibrary = nullptr;
  bool mapiInitialized = false;
  mapi::MapiSession* session = nullptr;
  mapi::WabObject* wab = nullptr;
  mapi::AddrBook* book = nullptr;
  // Where a default address book that did not open was looked for, when
  // the library tells; else empty.
  std::u16string defaultPath;

  mapi::WindowParam parent() const { return static_cast<mapi::WindowParam>(caller); }
  // nullptr when the allocator fails.
  void* AllocateBuffer(std::uint32_t size) const;
  void FreeBuffer(void* buffer) const;
};

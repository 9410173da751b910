/*
 * Runs the MAPI import from loading the library to unloading it. OpenMapiAddressBook fills the
 * AddressBook step by step and may stop at any of them; ImportFromMapi closes it in either case,
 * and CloseMapiAddressBook goes by the fields that were set. Entries are evaluated and freed in
 * between, while the library is loaded.
 */
#include "address_books/mapi_address_book.h"

#include "address_books/address_book_messages.h"
#include "address_books/address_dialog.h"
#include "address_books/address_evaluation.h"

namespace {

constexpr std::u16string_view MapiLibrary = u"MAPI32.DLL";

template <typename Proc>
Proc EntryPoint(plat::Library library, const char* name) {
  return reinterpret_cast<Proc>(plat::GetProcAddress(library, name));
}

}  // namespace

bool OpenMapiAddressBook(AddressBook& book) {
  book.mapiLibrary = plat::LoadLibrary(MapiLibrary);
  if (!book.mapiLibrary) {
    ShowMapiMissing(book.caller);
    return false;
  }
  const auto initialize = EntryPoint<mapi::MapiInitializeProc>(book.mapiLibrary, "MAPIInitialize");
  const auto logon = EntryPoint<mapi::MapiLogonExProc>(book.mapiLibrary, "MAPILogonEx");
  if (!initialize || !logon) return false;
  initialize(nullptr);  // a failure shows at the logon
  book.mapiInitialized = true;
  if (logon(book.parent(), nullptr, nullptr, mapi::MAPI_LOGON_UI | mapi::MAPI_EXTENDED | mapi::MAPI_NO_MAIL,
            &book.session) < 0) {
    // Cleared so that the close neither logs off nor releases a session that was not opened; the
    // book below is treated likewise.
    book.session = nullptr;
    return false;
  }
  if (!book.session || book.session->OpenAddressBook(book.parent(), nullptr, 0, &book.book) < 0) {
    book.book = nullptr;
    return false;
  }
  return book.book != nullptr;
}

// Undoes the open in reverse: the book belongs to the session, and MAPIUninitialize has to be
// called while the library that holds it is still loaded.
void CloseMapiAddressBook(AddressBook& book) {
  if (book.book) book.book->Release();
  book.book = nullptr;
  if (book.session) {
    book.session->Logoff(book.parent(), mapi::MAPI_LOGOFF_UI, 0);
    book.session->Release();
  }
  book.session = nullptr;
  if (book.mapiInitialized) {
    if (const auto uninitialize = EntryPoint<mapi::MapiUninitializeProc>(book.mapiLibrary, "MAPIUninitialize"))
      uninitialize();
  }
  book.mapiInitialized = false;
  plat::FreeLibrary(book.mapiLibrary);
  book.mapiLibrary = nullptr;
}

void ImportFromMapi(plat::Wnd caller, ImportSelection& selection, RunStatistics& statistics) {
  AddressBook book;
  book.caller = caller;
  if (OpenMapiAddressBook(book)) {
    if (mapi::AdrList* entries = ShowAddressDialog(book)) {
      // An empty list skips the evaluation but must still be freed.
      if (entries->cEntries > 0) EvaluateAddressList(book, *entries, selection, statistics);
      FreeAddressList(book, entries);
    }
  }
  CloseMapiAddressBook(book);
}

/*
 * Runs the Windows Address Book import: load the library, open the book through WABOpen, show the
 * dialog, evaluate, release. When the open fails, ImportFromWab chooses the message by whether a
 * file was named and whether the library told its default path. That path is a copy held in the
 * AddressBook, and the close leaves it in place.
 */
#include "address_books/wab_address_book.h"

#include "address_books/address_book_messages.h"
#include "address_books/address_dialog.h"
#include "address_books/address_evaluation.h"
#include "plat/text.h"

namespace {

constexpr std::u16string_view DefaultWabLibrary = u"WAB32.DLL";
constexpr std::u16string_view DefaultWabName = u"Standard WAB-fil";

// What the library says of where its default address book lies; empty
// when it does not say.
std::u16string DefaultPathOf(plat::Library library) {
  const auto path =
      reinterpret_cast<mapi::DefaultAddressBookPathProc>(plat::GetProcAddress(library, "DefaultAddressBookFile"));
  if (!path) return {};
  // The first call, without a buffer, gives the length, and one byte is added for a terminator.
  // The second fills the buffer and its result cuts the text: a length of 20 makes 21 bytes, then
  // 20 again.
  std::string bytes(path(nullptr, 0) + 1, '\0');
  bytes.resize(path(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
  return plat::FromUtf8(bytes);
}

}  // namespace

bool OpenWabAddressBook(AddressBook& book, std::u16string_view library, std::u16string_view file) {
  book.wabLibrary = plat::LoadLibrary(library.empty() ? DefaultWabLibrary : library);
  if (!book.wabLibrary) return false;
  const auto open = reinterpret_cast<mapi::WabOpenProc>(plat::GetProcAddress(book.wabLibrary, "WABOpen"));
  if (!open) return false;
  // A copy of its own, as szFileName takes a pointer to writable, terminated text that must last
  // through the call.
  std::string fileName = plat::WideToAnsi(file);
  mapi::WabParam parameters{};
  parameters.cbSize = sizeof parameters;
  parameters.szFileName = fileName.data();
  if (open(&book.book, &book.wab, &parameters, 0) != mapi::Success || !book.book || !book.wab) {
    // Asked before the close, which unloads the library that answers.
    if (file.empty()) book.defaultPath = DefaultPathOf(book.wabLibrary);
    CloseWabAddressBook(book);
    return false;
  }
  return true;
}

// The fields are set to null, so the second close by ImportFromWab, after a failed WABOpen, finds
// no object to release twice.
void CloseWabAddressBook(AddressBook& book) {
  if (book.book) book.book->Release();
  book.book = nullptr;
  if (book.wab) book.wab->Release();
  book.wab = nullptr;
  plat::FreeLibrary(book.wabLibrary);
  book.wabLibrary = nullptr;
}

void ImportFromWab(plat::Wnd caller, std::u16string_view library, std::u16string_view file, ImportSelection& selection,
                   RunStatistics& statistics) {
  AddressBook book;
  book.caller = caller;
  if (!OpenWabAddressBook(book, library, file)) {
    if (!file.empty())
      ShowWabError(caller, file);
    else if (!book.defaultPath.empty())
      ShowDefaultBookError(caller, DefaultWabName, book.defaultPath);
    else
      ShowWabError(caller, DefaultWabName);
  } else if (mapi::AdrList* entries = ShowAddressDialog(book)) {
    if (entries->cEntries > 0) EvaluateAddressList(book, *entries, selection, statistics);
    FreeAddressList(book, entries);
  }
  CloseWabAddressBook(book);
}

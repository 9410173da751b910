/*
 * Fills the parameter block for a modal dialog with a single "Till" field, runs it and hands the
 * resulting list to the caller, who releases it with FreeAddressList.
 */
#include "address_books/address_dialog.h"

#include <string>

#include "plat/text.h"

mapi::AdrList* ShowAddressDialog(const AddressBook& book) {
  // The block keeps bare pointers into these strings and arrays, so they must outlive the call to
  // Address.
  std::string caption = plat::WideToAnsi(u"Adressbok");
  std::string newEntryTitle = plat::WideToAnsi(u"Används endast för meddelande, inte för faximportering");
  std::string chosenTitle = plat::WideToAnsi(u"Markerade mottagare");
  std::string toTitle = plat::WideToAnsi(u"Till");
  char* destinationTitles[] = {toTitle.data()};
  std::uint32_t destinationKinds[] = {mapi::MAPI_TO};
  mapi::AdrParm parameters{};
  parameters.ulFlags = mapi::DIALOG_MODAL;
  parameters.lpszCaption = caption.data();
  parameters.lpszNewEntryTitle = newEntryTitle.data();
  parameters.lpszDestWellsTitle = chosenTitle.data();
  parameters.cDestFields = 1;
  parameters.nDestFieldFocus = 0;
  parameters.lppszDestTitles = destinationTitles;
  parameters.lpulDestComps = destinationKinds;
  mapi::AdrList* entries = nullptr;
  if (book.book->Address(book.parent(), &parameters, &entries) < 0) {
    FreeAddressList(book, entries);
    return nullptr;
  }
  return entries;
}

void FreeAddressList(const AddressBook& book, mapi::AdrList* entries) {
  if (!entries) return;
  // Each entry's properties are a buffer of their own, reachable only through the list, so the
  // list goes last.
  for (std::uint32_t i = 0; i < entries->cEntries; ++i) book.FreeBuffer(entries->aEntries[i].rgPropVals);
  book.FreeBuffer(entries);
}

/*
 * Puts up Swedish error boxes with an OK button and returns nothing, so how the run goes on is
 * left to the caller.
 */
#include "address_books/address_book_messages.h"

#include <string>

#include "plat/shell.h"
#include "plat/text.h"

void ShowMapiMissing(plat::Wnd owner) {
  plat::MessageBox(owner, u"Det gick inte att hitta den obligatoriska .DLL-filen MAPI32.DLL.",
                   u"Fel vid start av MAPI-delsystem", plat::MB_OK | plat::MB_ICONERROR);
}

void ShowWabError(plat::Wnd owner, std::u16string_view source) {
  // The %s below needs a terminated string, which a view does not promise.
  const std::u16string name(source);
  plat::MessageBox(owner,
                   plat::FormatW(u"Det gick inte att öppna Adressbok för Windows.\nDet går inte att importera data från %s.",
                                 name.c_str()),
                   u"Fel vid WAB-import", plat::MB_OK | plat::MB_ICONERROR);
}

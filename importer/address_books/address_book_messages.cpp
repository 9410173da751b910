/*
 * Builds the error texts and shows each in a modal box with an OK button over the owner window.
 * Both address-book errors start from WabErrorText, so their first two lines stay alike; the
 * default-book message appends where the book was sought and which setting to use instead.
 */
#include "address_books/address_book_messages.h"

#include <string>

#include "plat/shell.h"
#include "plat/text.h"

void ShowMapiMissing(plat::Wnd owner) {
  plat::MessageBox(owner, u"Det gick inte att hitta den obligatoriska .DLL-filen MAPI32.DLL.",
                   u"Fel vid start av MAPI-delsystem", plat::MB_OK | plat::MB_ICONERROR);
}

namespace {

constexpr std::u16string_view WabCaption = u"Fel vid WAB-import";

std::u16string WabErrorText(std::u16string_view source) {
  // Copied because %s needs a terminated string, which a string_view does not promise.
  const std::u16string name(source);
  return plat::FormatW(u"Det gick inte att öppna Adressbok för Windows.\nDet går inte att importera data från %s.",
                       name.c_str());
}

}  // namespace

void ShowWabError(plat::Wnd owner, std::u16string_view source) {
  plat::MessageBox(owner, WabErrorText(source), WabCaption, plat::MB_OK | plat::MB_ICONERROR);
}

void ShowDefaultBookError(plat::Wnd owner, std::u16string_view source, std::u16string_view path) {
  const std::u16string file(path);
  const std::u16string hint = plat::FormatW(
      u"\nAdressboken söktes i %s.\nAnge en vCard-fil eller en mapp med vCard-filer med inställningen "
      u"PLOV_ADDRESS_BOOK.",
      file.c_str());
  plat::MessageBox(owner, WabErrorText(source) + hint, WabCaption, plat::MB_OK | plat::MB_ICONERROR);
}

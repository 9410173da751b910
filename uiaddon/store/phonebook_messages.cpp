/*
 * Shows the error box for an unusable phonebook file: a Swedish prefix chosen by kind, followed by
 * the path.
 */
#include "plat/shell.h"
#include "store/phonebook_store.h"

void ShowPhonebookError(plat::Wnd owner, std::u16string_view path, std::u16string_view caption, int kind) {
  std::u16string text;
  switch (kind) {
    case ErrorCannotOpen: text = u"Det gick inte att öppna faxboken - "; break;
    case ErrorNotFound: text = u"Faxbokens datafil hittades inte - "; break;
    // ErrorBadFormat lands here, as does any unknown kind.
    default: text = u"Ogiltigt datafilsformat (.TFD) för faxbok - "; break;
  }
  text += path;
  plat::MessageBox(owner, text, caption, plat::MB_OK | plat::MB_ICONERROR);
}

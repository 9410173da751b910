#include "plat/shell.h"
#include "plat/system.h"
#include "store/phonebook_store.h"

namespace {
constexpr char16_t ReadOnlyText[] = u"Faxboken är skrivskyddad och kan inte ändras - ";
}  // namespace

void ShowPhonebookError(plat::Wnd owner, std::u16string_view path, std::u16string_view caption, int kind) {
  std::u16string text;
  switch (kind) {
    case ErrorCannotOpen: text = u"Det gick inte att öppna faxboken - "; break;
    case ErrorNotFound: text = u"Faxbokens datafil hittades inte - "; break;
    default: text = u"Ogiltigt datafilsformat (.TFD) för faxbok - "; break;
  }
  // A book that could not be opened says why, when the reason is known: it
  // is there, but held by another program or not to be written by this user.
  if (kind == ErrorCannotOpen || kind == ErrorNotFound) {
    switch (PhonebookOpenFailure(path)) {
      case plat::FileFailure::InUse: text = u"Faxboken används av ett annat program - "; break;
      case plat::FileFailure::Denied:
        text = plat::File::open(path, plat::FileAccess::Read, plat::FileShare::Shared, plat::FileCreate::OpenExisting)
                   ? ReadOnlyText
                   : u"Det gick inte att öppna faxboken - ";
        break;
      case plat::FileFailure::NotFound: text = u"Faxbokens datafil hittades inte - "; break;
      default: break;
    }
  }
  text += path;
  plat::MessageBox(owner, text, caption, plat::MB_OK | plat::MB_ICONERROR);
}

bool RefuseChangeOfReadOnlyPhonebook(plat::Wnd owner, std::u16string_view caption) {
  // The read-only attribute of the user's own file is given back by every
  // change, as on the original system; only a book the user may not write stays so.
  plat::SetFileAttributesNormal(currentPhonebookPath);
  const plat::File file = plat::File::open(currentPhonebookPath, plat::FileAccess::ReadWrite, plat::FileShare::Shared,
                                           plat::FileCreate::OpenExisting);
  if (file || file.failure() != plat::FileFailure::Denied) return false;
  plat::MessageBox(owner, ReadOnlyText + currentPhonebookPath, caption, plat::MB_OK | plat::MB_ICONERROR);
  return true;
}

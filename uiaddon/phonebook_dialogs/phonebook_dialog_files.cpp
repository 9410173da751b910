// The phonebook dialog's commands on whole phonebook files: a new one,
// opening another, saving a copy under a new name.
#include <string>

#include "phonebook_dialogs/phonebook_dialog.h"
#include "phonebook_dialogs/phonebook_dialog_parts.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "store/phonebook_convert.h"
#include "store/phonebook_store.h"

namespace {
// The three commands share one pattern: ask for a path with ChoosePhonebookFile, give up on any
// answer but 1, then act on the file. New and Save As ask again until the path is free or its
// replacement is confirmed. Open checks the format first and offers conversion for the two old
// versions. New and Open end in SwitchPhonebook, while Save As only moves the current path and the
// title, since the copy holds the records already listed.
constexpr char16_t Extension[] = u".TFD";

bool IsCurrentPhonebook(const std::u16string& path) {
  return noPhonebook == 0 && plat::CompareNoCase(path, currentPhonebookPath) == 0;
}

bool MayReplace(plat::Wnd dialog, const std::u16string& path, const char16_t* caption) {
  // A free path counts as a yes without a question; No is the default button, so a stray Enter
  // keeps the existing file.
  return !plat::FileExists(path) ||
         plat::MessageBox(dialog, path + u"\nFilen finns redan. Vill du ersätta den?", caption,
                          plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_DEFBUTTON2) == plat::IDYES;
}
}  // namespace

void CreatePhonebook(plat::Wnd dialog) {
  std::u16string name;
  do {
    name.clear();
    if (ChoosePhonebookFile(dialog, name, ChooseNew) != 1) return;
    if (!EndsWithPhonebookExtension(name)) name += Extension;
  } while (!MayReplace(dialog, name, u"Nytt"));
  // A file that cannot be written is reported by the validation of the switch.
  WriteLineFile(name, std::string_view(PhonebookMagic, PhonebookMagicBytes));
  SwitchPhonebook(dialog, name);
}

void OpenPhonebook(plat::Wnd dialog) {
  std::u16string name;
  if (ChoosePhonebookFile(dialog, name, ChooseOpen) != 1) return;
  if (!EndsWithPhonebookExtension(name) && plat::FileExists(name + Extension)) name += Extension;
  if (IsCurrentPhonebook(name)) return;
  const PhonebookStatus status = CheckPhonebookFile(name);
  if (status == PhonebookStatus::Version1000 || status == PhonebookStatus::Version0000) {
    if (AskConvertPhonebook(dialog, name, status) == 0) return;
  } else if (status != PhonebookStatus::Ok) {
    // A book held by another program is in use, not of a wrong format.
    ShowPhonebookError(dialog, name, u"Öppna",
                       status == PhonebookStatus::CannotOpen ? ErrorCannotOpen : ErrorBadFormat);
    return;
  }
  SwitchPhonebook(dialog, name);
}

void SavePhonebookAs(plat::Wnd dialog) {
  std::u16string name;
  do {
    name.clear();
    if (ChoosePhonebookFile(dialog, name, ChooseSaveAs) != 1) return;
    if (!EndsWithPhonebookExtension(name)) name += Extension;
    if (IsCurrentPhonebook(name)) return;
  } while (!MayReplace(dialog, name, u"Spara som"));
  if (!plat::CopyFile(currentPhonebookPath, name, false)) {
    plat::MessageBox(dialog, u"Filkopieringsfel!\nDet gick inte att utföra funktionen Spara som.", u"Spara som",
                     plat::MB_OK | plat::MB_ICONERROR);
    return;
  }
  SetCurrentPhonebook(name, dialog);
  plat::SetWindowText(dialog, u"Faxbok - " + name);
}

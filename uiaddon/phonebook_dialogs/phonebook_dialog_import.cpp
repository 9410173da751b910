// Importing recipients into the current phonebook from the import program's
// exchange file; duplicates of listed lines are asked about one by one.
#include <string>

#include "comm_dialog/comm_dialog.h"
#include "dialog_support/import_launcher.h"
#include "dialog_support/list_box_text.h"
#include "phonebook_dialogs/entry_dialog.h"
#include "phonebook_dialogs/phonebook_dialog_parts.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/current_phonebook.h"
#include "store/phonebook_store.h"

namespace {
// Brings records of the exchange file into the phonebook file and the visible list.
// ImportIntoPhonebook gives ReadImportFile a callback that runs ImportRecord for a record and
// tells by its result whether to go on. The record passes through the shared commEntry and
// infoEntry to StoreEntry, and its line is added to the list only after the store reports Ok.
constexpr char16_t ImportCaption[] = u"Importera faxmottagare";
constexpr std::size_t FieldChars = FaxTextField - 1;

std::u16string WideField(const char* field) {
  std::u16string text = plat::AnsiFieldToWide(field, FaxTextField);
  // The cut leaves room for the terminating zero, and the same cut text goes into both the line
  // and infoEntry, so the two agree.
  if (text.size() > FieldChars) text.resize(FieldChars);
  return text;
}

// One imported record; false stops the import.
bool ImportRecord(plat::Wnd dialog, const FaxRecipient& record) {
  ClearPhonebookInfo(infoEntry);
  const std::u16string name = WideField(record.name);
  const std::u16string number = WideField(record.faxNumber);
  const std::u16string line = FormatEntryLine(name, number);
  StoreMode mode = StoreMode::AppendNew;
  if (FindExactLine(dialog, IDC_PHONEBOOK_LIST, line) >= 0) {
    const int answer =
        plat::MessageBox(dialog,
                         u"Namn: " + name + u"\nFaxnr: " + number +
                             u"\n\nMottagarnamnet finns redan i den aktuella faxboken.\nVill du ändra det?",
                         ImportCaption, plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION);
    if (answer == plat::IDNO) return true;
    if (answer != plat::IDYES) return false;
    mode = StoreMode::ReplaceSame;
  }
  commEntry = record;
  plat::WStrCopy(infoEntry.name, name, FaxTextField);
  plat::WStrCopy(infoEntry.faxNumber, number, FaxTextField);
  const PhonebookStatus status = StoreEntry(line, commEntry, infoEntry, mode);
  if (status != PhonebookStatus::Ok) {
    ReportStoreFailure(dialog, status, ImportCaption, u"Det finns inte tillräckligt med minne för att fortsätta.",
                       u"Det finns inte tillräckligt med diskutrymme för att fortsätta.");
    return false;
  }
  if (mode == StoreMode::AppendNew) {
    const auto index = plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_ADDSTRING, 0,
                                                reinterpret_cast<plat::LParam>(line.c_str()));
    plat::SendDlgItemMessage(dialog, IDC_PHONEBOOK_LIST, plat::LB_SETITEMDATA, static_cast<plat::WParam>(index),
                             IndividualItem);
  }
  return true;
}
}  // namespace

void StartPhonebookImport(plat::Wnd dialog) {
  exchangeDrive = ExchangeDriveOfWindowsDirectory();
  LaunchImport(dialog);
}

void ImportIntoPhonebook(plat::Wnd dialog, int command) {
  ReadImportFile(command, [dialog](const FaxRecipient& record) { return ImportRecord(dialog, record); });
}

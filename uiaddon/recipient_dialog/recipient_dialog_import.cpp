// The recipient dialog's import: starting the import program and taking its
// result, which replaces the whole list.
#include "dialog_support/import_launcher.h"
#include "dialog_support/recipient_list_box.h"
#include "dialog_support/recipient_list_state.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "recipient_dialog/recipient_dialog_parts.h"
#include "resources/plovui_ids.h"

namespace {
// Takes one record of the exchange file into workingList; the list holds 50.
bool TakeImportedRecord(const FaxRecipient& entry) {
  // The caller must leave room for one more entry: index 50 would lie outside the array. With 49
  // entries held, the record goes to index 49, the count becomes 50 and the result is false,
  // meaning full. The details go straight into recipientInfo under the same index.
  const int index = workingList.count;
  workingList.entries[index] = entry;
  SetRecipientDetails(recipientInfo[index], plat::AnsiFieldToWide(entry.name, FaxTextField),
                      plat::AnsiFieldToWide(entry.faxNumber, FaxTextField));
  ++workingList.count;
  return workingList.count < MaxRecipients;
}
}  // namespace

void StartImport(plat::Wnd dialog) {
  if (recipientList.count > 0 &&
      plat::MessageBox(dialog,
                       u"De importerade posterna kommer att ersätta alla mottagare som för närvarande finns med i "
                       u"listrutan.\nVill du fortsätta?",
                       u"Importera faxmottagare", plat::MB_OKCANCEL | plat::MB_ICONQUESTION) != plat::IDOK)
    return;
  LaunchImport(dialog);
}

void ReadImportResult(plat::Wnd dialog, int command) {
  if (!TakeImportAnswer()) return;  // cancelled, or nothing written
  workingList.count = 0;
  ReadImportFile(command, TakeImportedRecord);

  // recipientInfo already holds the imported details, so this copy brings the list back in step
  // with it. If no record was taken, the list ends up empty.
  recipientList = workingList;
  FillRecipientList(dialog, IDC_RECIPIENT_LIST, recipientList);
  ApplyEnableRules(dialog);
  // Index -1 with a zero flag clears the selection of every line; the next call then selects the
  // first one alone.
  plat::SendDlgItemMessage(dialog, IDC_RECIPIENT_LIST, plat::LB_SETSEL, 0, -1);
  plat::SendDlgItemMessage(dialog, IDC_RECIPIENT_LIST, plat::LB_SETSEL, 1, 0);
  plat::SetFocus(plat::GetDlgItem(dialog, IDC_RECIPIENT_LIST));
}

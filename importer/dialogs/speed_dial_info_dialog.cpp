/*
 * Shows one speed-dial record, taking name and number from the record vector and the remaining
 * texts from parallel lists in the selection. The same index addresses them all, so their order
 * must agree.
 */
#include "dialogs/speed_dial_info_dialog.h"
#include "resources/plovimp_ids.h"

#include <string>

#include "plat/text.h"

namespace {

// A list shorter than the index gives an empty text: index 3 in a list of three leaves the field
// blank.
std::u16string EntryText(const plat::StringList& list, int index) {
  return index < list.GetCount() ? plat::AnsiToWide(list.GetAt(index)) : std::u16string();
}

}  // namespace

CSpeedDialInfoDlg::CSpeedDialInfoDlg(const std::vector<FullRecord>& records, const ImportSelection& selection,
                                     int record, plat::Wnd parent)
    : plat::Dialog(IDD_SPEED_DIAL_INFO, parent), records_(records), selection_(selection), record_(record) {}

bool CSpeedDialInfoDlg::OnInitDialog() {
  // Unlike the text lists, the vector is indexed unchecked, so record_ must be within it.
  const FullRecord& record = records_[static_cast<std::size_t>(record_)];
  SetDlgItemText(IDC_INFO_NAME, plat::AnsiToWide(record.name));
  SetDlgItemText(IDC_INFO_NUMBER, plat::AnsiToWide(record.faxNumber));
  SetDlgItemText(IDC_INFO_COMM_MODE, EntryText(selection_.commModeTexts, record_));
  SetDlgItemText(IDC_INFO_SECURE, EntryText(selection_.secureTexts, record_));
  SetDlgItemText(IDC_INFO_RELAY, EntryText(selection_.relayTexts, record_));
  SetDlgItemText(IDC_INFO_FCODE, EntryText(selection_.fCodeTexts, record_));
  SetWindowText(u"Kortnummer " + EntryText(selection_.speedDialKeys, record_));
  SetForegroundWindow();
  return true;
}

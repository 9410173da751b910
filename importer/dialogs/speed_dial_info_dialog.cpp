#include "dialogs/speed_dial_info_dialog.h"

#include <string>

#include "plat/text.h"

namespace {

constexpr int NameField = 1060;
constexpr int NumberField = 1061;
constexpr int CommModeField = 1062;
constexpr int SecureField = 1063;
constexpr int RelayField = 1064;
constexpr int FCodeField = 1065;

std::u16string EntryText(const plat::StringList& list, int index) {
  return index < list.GetCount() ? plat::AnsiToWide(list.GetAt(index)) : std::u16string();
}

}  // namespace

CSpeedDialInfoDlg::CSpeedDialInfoDlg(const std::vector<FullRecord>& records, const ImportSelection& selection,
                                     int record, plat::Wnd parent)
    : plat::Dialog(SpeedDialInfoTemplate, parent), records_(records), selection_(selection), record_(record) {}

bool CSpeedDialInfoDlg::OnInitDialog() {
  const FullRecord& record = records_[static_cast<std::size_t>(record_)];
  SetDlgItemText(NameField, plat::AnsiToWide(record.name));
  SetDlgItemText(NumberField, plat::AnsiToWide(record.faxNumber));
  SetDlgItemText(CommModeField, EntryText(selection_.commModeTexts, record_));
  SetDlgItemText(SecureField, EntryText(selection_.secureTexts, record_));
  SetDlgItemText(RelayField, EntryText(selection_.relayTexts, record_));
  SetDlgItemText(FCodeField, EntryText(selection_.fCodeTexts, record_));
  SetWindowText(u"Kortnummer " + EntryText(selection_.speedDialKeys, record_));
  SetForegroundWindow();
  return true;
}

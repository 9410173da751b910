/*
 * Offers the import sources available on this machine and returns the chosen type as the dialog's
 * result. Opening it probes for the address books, fills the list with the type as item data and
 * selects the first entry. type_ follows the list selection and decides which check box is
 * visible; only OK combines it with that box into the final type.
 */
#include "dialogs/source_dialog.h"

#include "plat/system.h"
#include "records/source_type.h"
#include "resources/plovimp_ids.h"

namespace {

constexpr std::size_t WabLibraryChars = 272;  // a buffer of 273 bytes

constexpr std::u16string_view WabRegistryKey = u"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\WAB\\DLLPath";
constexpr std::u16string_view DefaultWabLibrary = u"WAB32.DLL";

bool WabLibraryLoads(std::u16string& library) {
  // A missing registry value becomes an empty string and so leads to the default library.
  library = plat::ReadRegistryString(WabRegistryKey, u"").value_or(u"");
  if (library.size() > WabLibraryChars) library.resize(WabLibraryChars);
  if (library.empty()) library = DefaultWabLibrary;
  // Loading is only a test, so the handle is released at once; the name that worked stays in
  // `library` for the caller.
  if (plat::Library loaded = plat::LoadLibrary(library)) {
    plat::FreeLibrary(loaded);
    return true;
  }
  // An empty name tells the caller that no library loaded.
  library.clear();
  return false;
}

}  // namespace

CSourceDlg::CSourceDlg(std::u16string& wabLibrary) : plat::Dialog(IDD_SOURCE), wabLibrary_(wabLibrary) {}

const plat::MessageMap& CSourceDlg::GetMessageMap() const {
  static const plat::MessageMap map(
      Dialog::GetMessageMap(),
      {plat::MapNotification(IDC_SOURCE_TYPE, plat::CBN_SELCHANGE, &CSourceDlg::OnSelChangeType),
       plat::MapCommand(IDC_SOURCE_HELP, &CSourceDlg::OnHelp)});
  return map;
}

bool CSourceDlg::OnInitDialog() {
  typeList_.Attach(*this, IDC_SOURCE_TYPE);
  typeList_.ResetContent();
  CheckDlgButton(IDC_AUTOMATIC_CSV, false);
  CheckDlgButton(IDC_DEFAULT_WAB, true);
  // Entries are optional, so positions vary; the type travels as item data instead.
  const auto add = [this](std::u16string_view text, int type) {
    typeList_.SetItemData(typeList_.AddString(text), type);
  };
  if (plat::GetProfileInt(u"Mail", u"MAPIX", 0) == 1) add(u"Adressbok för MS Messaging System", SourceMapi);
  if (WabLibraryLoads(wabLibrary_)) add(u"Adressbok för Windows (WAB)", SourceWabFile);
  // The two CSV entries are added unconditionally, so item 0 exists when its data is read below.
  add(u"Semikolonavgränsade värden (CSV)", SourceCsvMapped);
  add(u"EWS-CSV data för kortnummer", SourceSpeedDial);
  typeList_.SetCurSel(0);
  // Set by hand from the first entry so that the check boxes match before the user changes
  // anything.
  type_ = static_cast<int>(typeList_.GetItemData(0));
  ShowCheckBoxes();
  SetForegroundWindow();
  return true;
}

void CSourceDlg::ShowCheckBoxes() {
  const struct {
    int id;
    int type;
  } boxes[] = {{IDC_AUTOMATIC_CSV, SourceCsvMapped}, {IDC_DEFAULT_WAB, SourceWabFile}};
  for (const auto& box : boxes) {
    const bool shown = type_ == box.type;
    plat::ShowWindow(GetDlgItem(box.id), shown ? plat::SW_SHOW : plat::SW_HIDE);
    // A hidden box is disabled as well, so it cannot be reached from the keyboard.
    plat::EnableWindow(GetDlgItem(box.id), shown);
  }
}

void CSourceDlg::OnSelChangeType() {
  const int selected = typeList_.GetCurSel();
  type_ = selected < 0 ? SourceNone : static_cast<int>(typeList_.GetItemData(selected));
  ShowCheckBoxes();
}

void CSourceDlg::OnHelp() { WinHelp(SourceHelpContext); }

void CSourceDlg::OnOK() {
  int type = type_;
  // Each box counts only for its own type: the WAB box starts checked, yet a CSV choice ignores
  // it.
  if (type == SourceCsvMapped && IsDlgButtonChecked(IDC_AUTOMATIC_CSV)) type = SourceCsvAutomatic;
  if (type == SourceWabFile && IsDlgButtonChecked(IDC_DEFAULT_WAB)) type = SourceWabDefault;
  EndDialog(type);
}

void CSourceDlg::OnCancel() { EndDialog(SourceNone); }

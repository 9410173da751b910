/*
 * Lets the user assign one field of a CSV file to the name and one to the fax number. Each Mapping
 * ties a button to the text that shows its field and to the chosen column, and both buttons run
 * the same Toggle with the roles exchanged. Column, text and button caption change together,
 * because the caption is also what tells Toggle whether a field is mapped. OK closes the dialog
 * once the fax number has a column; the caller then reads the two columns.
 */
#include "dialogs/field_map_dialog.h"

#include "plat/shell.h"
#include "plat/text.h"
#include "resources/plovimp_ids.h"

namespace {

constexpr std::u16string_view MapCaption = u"Mappa till";
constexpr std::u16string_view UnmapCaption = u"AvMappa";
constexpr std::u16string_view Caption = u"CSV-import";

}  // namespace

// Both mappings start with column -1, the default of the struct, which means unmapped.
CFieldMapDlg::CFieldMapDlg(std::u16string_view path, std::vector<std::u16string> fields)
    : plat::Dialog(IDD_FIELD_MAP),
      path_(path),
      fields_(std::move(fields)),
      name_{IDC_MAP_NAME, IDC_MAPPED_NAME},
      fax_{IDC_MAP_FAX, IDC_MAPPED_FAX} {}

const plat::MessageMap& CFieldMapDlg::GetMessageMap() const {
  static const plat::MessageMap map(Dialog::GetMessageMap(),
                                    {plat::MapCommand(IDC_MAP_NAME, &CFieldMapDlg::OnMapName),
                                     plat::MapCommand(IDC_MAP_FAX, &CFieldMapDlg::OnMapFax)});
  return map;
}

bool CFieldMapDlg::OnInitDialog() {
  SetWindowText(plat::FormatW(u"%s - %s", Caption.data(), path_.c_str()));
  fieldList_.Attach(*this, IDC_FIELD_LIST);
  // A list position is later used directly as an index into fields_, so the list has to keep this
  // order and must not sort.
  for (const std::u16string& field : fields_) fieldList_.AddString(field);
  fieldList_.SetCurSel(0);
  SetForegroundWindow();
  return true;
}

void CFieldMapDlg::Unmap(Mapping& mapping) {
  mapping.column = -1;
  SetDlgItemText(mapping.field, u"");
  SetDlgItemText(mapping.button, MapCaption);
}

void CFieldMapDlg::Toggle(Mapping& mapping, Mapping& other) {
  if (fields_.empty()) return;
  // The caption serves as the state: if the button offers to unmap, a click removes the mapping
  // whatever is selected in the list.
  if (GetDlgItemText(mapping.button) == UnmapCaption) {
    Unmap(mapping);
    return;
  }
  const int selected = fieldList_.GetCurSel();
  if (selected < 0) return;
  mapping.column = selected;
  SetDlgItemText(mapping.field, fields_[static_cast<std::size_t>(selected)]);
  SetDlgItemText(mapping.button, UnmapCaption);
  // One column cannot serve both. If the name is mapped to column 2 and the user maps the fax
  // number to 2 as well, the name goes back to -1.
  if (other.column == selected) Unmap(other);
}

void CFieldMapDlg::OnMapName() { Toggle(name_, fax_); }

void CFieldMapDlg::OnMapFax() { Toggle(fax_, name_); }

void CFieldMapDlg::OnOK() {
  // The fax number is required and the name is optional; returning without EndDialog keeps the
  // dialog open for another try.
  if (fax_.column < 0) {
    MessageBox(u"Du måste mappa minst ett fält till faxnumret.", Caption, plat::MB_OK | plat::MB_ICONWARNING);
    return;
  }
  EndDialog(plat::IDOK);
}

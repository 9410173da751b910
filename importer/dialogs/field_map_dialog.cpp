/*
 * Keeps two ordered lists of column indexes, one for the name and one for the fax number, and
 * shows each as joined header names. The four buttons end in Toggle or Add, which both use Map to
 * place the selected field. Map keeps a column from being in both lists or twice in one. After
 * each change Show rewrites the text and the button caption, and Toggle later reads that caption
 * to decide between mapping and unmapping.
 */
#include "dialogs/field_map_dialog.h"

#include <algorithm>

#include "plat/shell.h"
#include "plat/text.h"
#include "resources/plovimp_ids.h"

namespace {

constexpr std::u16string_view MapCaption = u"Mappa till";
constexpr std::u16string_view UnmapCaption = u"AvMappa";
constexpr std::u16string_view Caption = u"CSV-import";
constexpr std::u16string_view FieldSeparator = u" + ";

}  // namespace

// Each mapping ties its button and text control to a column list that starts empty.
CFieldMapDlg::CFieldMapDlg(std::u16string_view path, std::vector<std::u16string> fields)
    : plat::Dialog(IDD_FIELD_MAP),
      path_(path),
      fields_(std::move(fields)),
      name_{IDC_MAP_NAME, IDC_MAPPED_NAME, {}},
      fax_{IDC_MAP_FAX, IDC_MAPPED_FAX, {}} {}

const plat::MessageMap& CFieldMapDlg::GetMessageMap() const {
  static const plat::MessageMap map(Dialog::GetMessageMap(), {plat::MapCommand(IDC_MAP_NAME, &CFieldMapDlg::OnMapName),
                                                              plat::MapCommand(IDC_MAP_FAX, &CFieldMapDlg::OnMapFax),
                                                              plat::MapCommand(IDC_ADD_NAME, &CFieldMapDlg::OnAddName),
                                                              plat::MapCommand(IDC_ADD_FAX, &CFieldMapDlg::OnAddFax)});
  return map;
}

bool CFieldMapDlg::OnInitDialog() {
  SetWindowText(plat::FormatW(u"%s - %s", Caption.data(), path_.c_str()));
  fieldList_.Attach(*this, IDC_FIELD_LIST);
  for (const std::u16string& field : fields_) fieldList_.AddString(field);
  fieldList_.SetCurSel(0);
  SetForegroundWindow();
  return true;
}

// Columns appear in the order mapped, not in file order: {2, 0} shows the third header, " + ",
// then the first. An empty list clears the text and turns the caption back to mapping.
void CFieldMapDlg::Show(const Mapping& mapping) {
  std::u16string text;
  for (const int column : mapping.columns) {
    if (!text.empty()) text += FieldSeparator;
    text += fields_[static_cast<std::size_t>(column)];
  }
  SetDlgItemText(mapping.field, text);
  SetDlgItemText(mapping.button, mapping.columns.empty() ? MapCaption : UnmapCaption);
}

void CFieldMapDlg::Unmap(Mapping& mapping) {
  mapping.columns.clear();
  Show(mapping);
}

void CFieldMapDlg::Map(Mapping& mapping, Mapping& other, int selected) {
  // A column already present keeps its place, so adding it again changes nothing.
  if (std::find(mapping.columns.begin(), mapping.columns.end(), selected) == mapping.columns.end())
    mapping.columns.push_back(selected);
  Show(mapping);
  // The field moves rather than being shared: if fax holds {1, 3} and 3 is mapped to the name, fax
  // is left with {1}. If that empties the other list, Show resets its button too.
  if (const auto same = std::find(other.columns.begin(), other.columns.end(), selected); same != other.columns.end()) {
    other.columns.erase(same);
    Show(other);
  }
}

void CFieldMapDlg::Toggle(Mapping& mapping, Mapping& other) {
  if (fields_.empty()) return;
  // The caption serves as the state, so it must match what Show writes exactly.
  if (GetDlgItemText(mapping.button) == UnmapCaption) {
    Unmap(mapping);
    return;
  }
  const int selected = fieldList_.GetCurSel();
  if (selected < 0) return;
  // Cleared only once a selection is certain; Map then leaves this field as the sole column,
  // whereas Add keeps the earlier ones.
  mapping.columns.clear();
  Map(mapping, other, selected);
}

void CFieldMapDlg::Add(Mapping& mapping, Mapping& other) {
  const int selected = fieldList_.GetCurSel();
  if (fields_.empty() || selected < 0) return;
  Map(mapping, other, selected);
}

void CFieldMapDlg::OnMapName() { Toggle(name_, fax_); }

void CFieldMapDlg::OnMapFax() { Toggle(fax_, name_); }

void CFieldMapDlg::OnAddName() { Add(name_, fax_); }

void CFieldMapDlg::OnAddFax() { Add(fax_, name_); }

void CFieldMapDlg::OnOK() {
  // The dialog stays open until a fax column exists; the name may stay unmapped.
  if (fax_.columns.empty()) {
    MessageBox(u"Du måste mappa minst ett fält till faxnumret.", Caption, plat::MB_OK | plat::MB_ICONWARNING);
    return;
  }
  EndDialog(plat::IDOK);
}

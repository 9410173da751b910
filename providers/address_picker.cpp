/*
 * Lets the user pick contacts and lists from a ContactBook and returns them as indexes into its
 * entries. OnInitDialog fills the sorted list and stores each entry's index as item data; from
 * then on that index, not the row or the text, identifies the entry. OnAdd copies it to the chosen
 * list, OnRemove deletes rows there, and OnOK gathers the indexes for chosen(). The book is held
 * by reference and must outlive the dialog.
 */
#include "address_picker.h"

#include <algorithm>

#include "address_picker_ids.h"
#include "plat/system.h"
#include "plat/text.h"

namespace {

constexpr int SearchChars = 30;

plat::Instance ThisModule() { return plat::ModuleOf(reinterpret_cast<const void*>(&ThisModule)); }

std::u16string EntryText(const BookEntry& entry) {
  std::u16string text = plat::FromUtf8(entry.name);
  if (text.empty()) text = u"(namnlös)";
  return entry.isList ? text + u" (lista)" : text;
}

}  // namespace

CAddressPickerDlg::CAddressPickerDlg(plat::Wnd parent, const ContactBook& book, const PickerTexts& texts)
    : plat::Dialog(IDD_ADDRESS_PICKER, parent, ThisModule()), book_(book), texts_(texts) {}

const plat::MessageMap& CAddressPickerDlg::GetMessageMap() const {
  static const plat::MessageMap map(
      Dialog::GetMessageMap(),
      {plat::MapNotification(IDC_PICKER_SEARCH, plat::EN_CHANGE, &CAddressPickerDlg::OnSearchChange),
       plat::MapCommand(IDC_PICKER_ADD, &CAddressPickerDlg::OnAdd),
       plat::MapNotification(IDC_PICKER_ENTRIES, plat::LBN_DBLCLK, &CAddressPickerDlg::OnAdd),
       plat::MapCommand(IDC_PICKER_REMOVE, &CAddressPickerDlg::OnRemove)});
  return map;
}

bool CAddressPickerDlg::OnInitDialog() {
  entryList_.Attach(*this, IDC_PICKER_ENTRIES);
  chosenList_.Attach(*this, IDC_PICKER_CHOSEN);
  SetWindowText(texts_.caption);
  SetDlgItemText(IDC_PICKER_ADD, texts_.destinationTitle + u" ->");
  SetDlgItemText(IDC_PICKER_CHOSEN_TITLE, texts_.chosenTitle);
  const std::vector<BookEntry>& entries = book_.entries();
  // Indexes are sorted instead of entries, because positions in the book are what the item data
  // and the result refer to. Entries with equal texts keep book order.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].listed) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return plat::CompareNoCase(EntryText(entries[a]), EntryText(entries[b])) < 0;
  });
  for (std::size_t index : order)
    entryList_.SetItemData(entryList_.AddString(EntryText(entries[index])), static_cast<plat::LParam>(index));
  if (entryList_.GetCount() > 0) entryList_.SetSel(0, true);
  SetForegroundWindow();
  return true;
}

void CAddressPickerDlg::OnSearchChange() {
  const std::u16string prefix = GetDlgItemText(IDC_PICKER_SEARCH, SearchChars + 1);
  for (int i = 0; i < entryList_.GetCount(); ++i) {
    if (!plat::StartsWithNoCase(entryList_.GetText(i), prefix)) continue;
    // Index -1 addresses all rows, so the old selection goes before the match is selected. When
    // nothing matches, this is not reached and the selection stays.
    entryList_.SetSel(-1, false);
    entryList_.SetSel(i, true);
    entryList_.SetTopIndex(i);
    return;
  }
}

bool CAddressPickerDlg::IsChosen(plat::LParam entry) const {
  for (int i = 0; i < chosenList_.GetCount(); ++i)
    if (chosenList_.GetItemData(i) == entry) return true;
  return false;
}

void CAddressPickerDlg::OnAdd() {
  for (int item : entryList_.GetSelItems()) {
    const plat::LParam entry = entryList_.GetItemData(item);
    // The test compares entry indexes, so two contacts with the same name can both be chosen, but
    // one entry cannot be added twice.
    if (IsChosen(entry)) continue;
    chosenList_.SetItemData(chosenList_.AddString(entryList_.GetText(item)), entry);
  }
}

void CAddressPickerDlg::OnRemove() {
  const std::vector<int> selected = chosenList_.GetSelItems();
  // Rows go from the bottom up, since a deletion moves the later ones: with rows 1 and 3 selected,
  // deleting 1 first would turn 3 into 2.
  for (auto item = selected.rbegin(); item != selected.rend(); ++item) chosenList_.DeleteString(*item);
}

void CAddressPickerDlg::OnOK() {
  chosen_.clear();
  for (int i = 0; i < chosenList_.GetCount(); ++i)
    chosen_.push_back(static_cast<std::size_t>(chosenList_.GetItemData(i)));
  EndDialog(plat::IDOK);
}

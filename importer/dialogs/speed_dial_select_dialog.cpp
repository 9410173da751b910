/*
 * Lets the user pick records from a list of speed-dial numbers into a second list and hands the
 * choice back through the selection. Rows in both lists carry the record's index as item data, and
 * every step from adding to confirming finds its record through that index, not through the row's
 * position or text. The selection is input and output at once: its key list is read until OK,
 * which then overwrites it. Cancel leaves a count of zero and no chosen entries.
 */
#include "dialogs/speed_dial_select_dialog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "dialogs/candidate_list.h"
#include "dialogs/display_text.h"
#include "dialogs/speed_dial_info_dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "resources/plovimp_ids.h"

namespace {

constexpr std::u16string_view Caption = u"CSV-Import för kortnummer";
constexpr int InformationButton = 1050;
// Bounds the typed search text and, with one added, the size asked for when it is read back; the
// two must stay in step.
constexpr int SearchChars = 3;
constexpr int ChosenTabStop = 50;

}  // namespace

// The path is copied, but records and selection are held by reference and must outlive the dialog.
CSpeedDialSelectDlg::CSpeedDialSelectDlg(std::u16string_view path, const std::vector<FullRecord>& records,
                                         ImportSelection& selection)
    : plat::Dialog(IDD_SPEED_DIAL_SELECT), path_(path), records_(records), selection_(selection) {}

// A double click on a candidate runs the same handler as the Add button.
const plat::MessageMap& CSpeedDialSelectDlg::GetMessageMap() const {
  static const plat::MessageMap map(
      Dialog::GetMessageMap(),
      {plat::MapNotification(IDC_CANDIDATE_SEARCH, plat::EN_CHANGE, &CSpeedDialSelectDlg::OnSearchChange),
       plat::MapCommand(IDC_ADD_CHOSEN, &CSpeedDialSelectDlg::OnAdd),
       plat::MapNotification(IDC_CANDIDATE_LIST, plat::LBN_DBLCLK, &CSpeedDialSelectDlg::OnAdd),
       plat::MapCommand(IDC_DELETE_CHOSEN, &CSpeedDialSelectDlg::OnDelete),
       plat::MapCommand(InformationButton, &CSpeedDialSelectDlg::OnShowInformation),
       plat::MapCommand(IDC_SELECTION_HELP, &CSpeedDialSelectDlg::OnHelp)});
  return map;
}

bool CSpeedDialSelectDlg::OnInitDialog() {
  candidateList_.Attach(*this, IDC_CANDIDATE_LIST);
  chosenList_.Subclass(*this, IDC_CHOSEN_LIST);
  // The smallest of the three bounds keeps each row backed by a key and a record: a count of 100
  // with 80 records and 90 keys lists 80 rows.
  const auto count = std::min({static_cast<std::size_t>(selection_.count), records_.size(),
                               static_cast<std::size_t>(selection_.speedDialKeys.GetCount())});
  // The incoming count has been taken over above; from here on the selection counts nothing until
  // OK sets it.
  selection_.count = 0;
  candidateList_.ResetContent();
  chosenList_.ResetContent();
  chosenList_.SetTabStops(ChosenTabStop);
  plat::SendDlgItemMessage(GetSafeHwnd(), IDC_CANDIDATE_SEARCH, plat::EM_LIMITTEXT, SearchChars, 0);
  SetDlgItemText(IDC_CHOSEN_HEADING, u"Kortnummer\tMarkerade mottagare");
  for (std::size_t i = 0; i < count; ++i) {
    const int index = candidateList_.AddString(plat::AnsiToWide(selection_.speedDialKeys.GetAt(static_cast<int>(i))));
    // The record index travels with the row, so a row's position need not equal its record's
    // index.
    candidateList_.SetItemData(index, static_cast<plat::LParam>(i));
  }
  candidateList_.SetSel(0, true);
  // Caption views a literal, so its data ends in the null that %s needs.
  SetWindowText(plat::FormatW(u"%s - %s", Caption.data(), path_.c_str()));
  SetForegroundWindow();
  return true;
}

void CSpeedDialSelectDlg::OnSearchChange() {
  SearchCandidates(candidateList_, GetDlgItemText(IDC_CANDIDATE_SEARCH, SearchChars + 1));
}

// Every addition passes through here, so the chosen list never holds two rows with the same name
// and fax number, and the first match found is the only one.
bool CSpeedDialSelectDlg::MakeRoomFor(std::size_t record) {
  const FullRecord& candidate = records_[record];
  for (int i = 0; i < chosenList_.GetCount(); ++i) {
    const auto chosenRecord = static_cast<std::size_t>(chosenList_.GetItemData(i));
    // The very same record is turned down without a question.
    if (chosenRecord == record) return false;
    const FullRecord& chosen = records_[chosenRecord];
    // Both texts must match exactly, case included; the same number under another name counts as a
    // different recipient.
    if (std::strcmp(chosen.faxNumber, candidate.faxNumber) != 0 || std::strcmp(chosen.name, candidate.name) != 0)
      continue;
    const std::u16string question = u"Namn: " + plat::AnsiToWide(chosen.name) + u"\nFaxnr: " +
                                    plat::AnsiToWide(chosen.faxNumber) +
                                    u"\n\nMottagaren finns redan i den aktuella markeringen.\nVill du byta ut den?";
    if (MessageBox(question, Caption, plat::MB_YESNO | plat::MB_ICONQUESTION) != plat::IDYES) return false;
    // The old row goes before the caller adds the new one. Returning at once also matters because
    // the deletion shifts the rows that the loop would visit next.
    chosenList_.DeleteString(i);
    return true;
  }
  return true;
}

void CSpeedDialSelectDlg::OnAdd() {
  AddSelectedCandidates(*this, candidateList_, chosenList_, selection_.limit, Caption, [this](int item) {
    const auto record = static_cast<std::size_t>(candidateList_.GetItemData(item));
    if (!MakeRoomFor(record)) return;
    const FullRecord& candidate = records_[record];
    // The key is looked up by record index, which works because the key list stays untouched until
    // OK. The tab puts the name and number at the list's tab stop, beneath the second half of the
    // heading.
    const std::string text = selection_.speedDialKeys.GetAt(static_cast<int>(record)) + "\t" +
                             FormatDisplayText(candidate.name, candidate.faxNumber);
    const int added = chosenList_.AddString(plat::AnsiToWide(text));
    chosenList_.SetItemData(added, static_cast<plat::LParam>(record));
  });
}

// Sending the key press leaves it to the list itself what is removed, the same as when the user
// presses Delete there.
void CSpeedDialSelectDlg::OnDelete() { chosenList_.SendMessage(plat::WM_KEYDOWN, plat::VK_DELETE, 0); }

void CSpeedDialSelectDlg::OnShowInformation() {
  const std::vector<int> selected = candidateList_.GetSelItems();
  // The candidate list can have several rows selected, but the information dialog shows a single
  // record, so none or several gives a warning instead.
  if (selected.size() != 1) {
    MessageBox(u"Du måste välja exakt ett kortnummer från listan för att visa informationen.", Caption,
               plat::MB_OK | plat::MB_ICONWARNING);
    return;
  }
  CSpeedDialInfoDlg information(records_, selection_, static_cast<int>(candidateList_.GetItemData(selected.front())),
                                GetSafeHwnd());
  information.DoModal();
}

void CSpeedDialSelectDlg::OnHelp() { WinHelp(SpeedDialSelectHelpContext); }

// Fills the two lists in step, so entry i of both describes the same record. The speed-dial
// numbers are replaced by record indexes as decimal text: choosing records 4 and 0 leaves "4" and
// "0", which later code must read as indexes into the records.
void CSpeedDialSelectDlg::OnOK() {
  const int count = chosenList_.GetCount();
  selection_.speedDialKeys.RemoveAll();
  selection_.count = ClampCount(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto record = static_cast<std::size_t>(chosenList_.GetItemData(i));
    selection_.chosen.AddTail(FormatDisplayText(records_[record].name, records_[record].faxNumber));
    selection_.speedDialKeys.AddTail(std::to_string(record));
  }
  EndDialog(plat::IDOK);
}

// The key list is left as it was passed in; only the count and the chosen texts are cleared.
void CSpeedDialSelectDlg::OnCancel() {
  selection_.count = 0;
  selection_.chosen.RemoveAll();
  EndDialog(plat::IDCANCEL);
}

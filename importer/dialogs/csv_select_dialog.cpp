/*
 * Lets the user pick records from parsed CSV candidates and writes the picks into the shared
 * selection. Both lists carry the candidate's index as item data, and names, numbers and display
 * texts are looked up through it in the records the dialog owns. On entry the selection's count
 * says how many candidates to list; on leaving it says how many were chosen.
 */
#include "dialogs/csv_select_dialog.h"

#include <algorithm>
#include <utility>

#include "dialogs/candidate_list.h"
#include "dialogs/candidate_texts.h"
#include "dialogs/wait_dialog.h"
#include "plat/text.h"
#include "resources/plovimp_ids.h"

namespace {

// Goes to FormatW through data(), so it must remain a terminated literal.
constexpr std::u16string_view Caption = u"CSV-import";
constexpr int SearchChars = 30;

}  // namespace

CCsvSelectDlg::CCsvSelectDlg(std::u16string_view path, CandidateRecords candidates, ImportSelection& selection,
                             const std::vector<std::u16string>& unfitNames)
    : plat::Dialog(IDD_CSV_SELECT),
      path_(path),
      candidates_(std::move(candidates)),
      selection_(selection),
      unfitNames_(unfitNames) {}

const plat::MessageMap& CCsvSelectDlg::GetMessageMap() const {
  static const plat::MessageMap map(
      Dialog::GetMessageMap(),
      {plat::MapNotification(IDC_CANDIDATE_SEARCH, plat::EN_CHANGE, &CCsvSelectDlg::OnSearchChange),
       plat::MapCommand(IDC_ADD_CHOSEN, &CCsvSelectDlg::OnAdd),
       plat::MapNotification(IDC_CANDIDATE_LIST, plat::LBN_DBLCLK, &CCsvSelectDlg::OnAdd),
       plat::MapCommand(IDC_DELETE_CHOSEN, &CCsvSelectDlg::OnDelete),
       plat::MapCommand(IDC_SELECTION_HELP, &CCsvSelectDlg::OnHelp)});
  return map;
}

bool CCsvSelectDlg::OnInitDialog() {
  CWaitDlg wait;
  wait.Create();
  candidateList_.Attach(*this, IDC_CANDIDATE_LIST);
  chosenList_.Subclass(*this, IDC_CHOSEN_LIST);
  // The count is read before the next statement resets it, and is capped by the records really
  // held: a count of 80 with 60 records lists 60.
  const auto count = std::min<std::size_t>(static_cast<std::size_t>(selection_.count), candidates_.size());
  selection_.count = 0;
  candidateList_.ResetContent();
  chosenList_.ResetContent();
  // The source object is temporary, but the list goes on referring to the texts in candidates_,
  // which must stay unchanged while the items exist.
  candidateList_.AddItems(CandidateTexts(candidates_, count));
  candidateList_.SetSel(0, true);
  // The notice goes away before a message about unfit names can open.
  wait.DestroyWindow();
  SetWindowText(plat::FormatW(u"%s - %s", Caption.data(), path_.c_str()));
  SetForegroundWindow();
  if (!unfitNames_.empty()) ReportUnfitNames();
  return true;
}

// One message for all of them: the records can hold the names only with
// '?' in place of what the code page lacks.
void CCsvSelectDlg::ReportUnfitNames() {
  std::u16string names;
  for (const std::u16string& name : unfitNames_) names += u"\n" + name;
  MessageBox(plat::FormatW(u"Teckentabellen %S saknar tecken i dessa namn:\n%s\n\nI de importerade posterna står "
                           u"\"?\" i stället för de tecknen.",
                           plat::AnsiCodePage().c_str(), names.c_str()),
             Caption, plat::MB_OK | plat::MB_ICONWARNING);
}

void CCsvSelectDlg::OnSearchChange() {
  SearchCandidates(candidateList_, GetDlgItemText(IDC_CANDIDATE_SEARCH, SearchChars + 1));
}

// Compares number and name rather than index, so two identical lines of the file count as one
// choice, while the same number under another name may still be added.
bool CCsvSelectDlg::IsChosen(std::size_t candidate) const {
  for (int i = 0; i < chosenList_.GetCount(); ++i) {
    const auto chosen = static_cast<std::size_t>(chosenList_.GetItemData(i));
    if (candidates_.number(chosen) == candidates_.number(candidate) &&
        candidates_.name(chosen) == candidates_.name(candidate))
      return true;
  }
  return false;
}

void CCsvSelectDlg::OnAdd() {
  AddSelectedCandidates(*this, candidateList_, chosenList_, selection_.limit, Caption, [this](int item) {
    // The record is found through the item data; the list position is only used to reach it.
    const auto index = static_cast<std::size_t>(candidateList_.GetItemData(item));
    // Candidates without a number can be listed but not chosen. Returning here skips just this
    // item, and the add step goes on with the next.
    if (candidates_.number(index).empty() || IsChosen(index)) return;
    const int added = chosenList_.AddString(plat::AnsiToWide(candidates_.displayText(index)));
    // IsChosen and OnOK read this index back, so each added item needs it.
    chosenList_.SetItemData(added, static_cast<plat::LParam>(index));
  });
}

// Sends the list the key it handles itself, so the button and the Delete key share one path.
void CCsvSelectDlg::OnDelete() { chosenList_.SendMessage(plat::WM_KEYDOWN, plat::VK_DELETE, 0); }

void CCsvSelectDlg::OnHelp() { WinHelp(CsvSelectHelpContext); }

void CCsvSelectDlg::OnOK() {
  const int count = chosenList_.GetCount();
  selection_.count = ClampCount(static_cast<std::size_t>(count));
  // Texts are appended in the order of the chosen list, and the selection gets copies of the
  // display form, not indexes.
  for (int i = 0; i < count; ++i)
    selection_.chosen.AddTail(candidates_.displayText(static_cast<std::size_t>(chosenList_.GetItemData(i))));
  EndDialog(plat::IDOK);
}

void CCsvSelectDlg::OnCancel() {
  selection_.count = 0;
  selection_.chosen.RemoveAll();
  EndDialog(plat::IDCANCEL);
}

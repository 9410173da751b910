/*
 * Fills the confirmation page from the shared selection and the run's counts, then lets the user
 * accept or drop the import. Chosen entries arrive as joined display texts and are split again
 * into name and number columns. The selection is held by reference, so cancelling empties the
 * caller's own data.
 */
#include "dialogs/confirm_dialog.h"

#include "dialogs/display_text.h"
#include "plat/app/controls.h"
#include "plat/text.h"
#include "records/source_type.h"
#include "resources/plovimp_ids.h"

namespace {

constexpr int FinalListTabStop = 148;

std::u16string Unsigned(std::int32_t value) { return plat::FormatW(u"%u", static_cast<unsigned>(value)); }

}  // namespace

CConfirmDlg::CConfirmDlg(ImportSelection& selection, const RunStatistics& statistics, int sourceType)
    : plat::Dialog(IDD_CONFIRM), selection_(selection), statistics_(statistics), sourceType_(sourceType) {}

bool CConfirmDlg::OnInitDialog() {
  plat::ListBox list;
  list.Attach(*this, IDC_FINAL_LIST);
  list.ResetContent();
  list.SetTabStops(FinalListTabStop);
  SetDlgItemText(IDC_CONFIRM_HEADING,
                 plat::FormatW(u"%d faxposterna kommer att importeras:", static_cast<int>(selection_.count)));
  SetDlgItemText(IDC_EVALUATED_COUNT, Unsigned(statistics_.evaluated));
  SetDlgItemText(IDC_REJECTED_COUNT, Unsigned(statistics_.rejected));
  SetDlgItemText(IDC_VALID_COUNT, Unsigned(statistics_.valid));
  // A limit of 0 means none; with limit 50, 51 valid numbers show the note and 50 leave it blank.
  const bool overLimit = selection_.limit != 0 && statistics_.valid > selection_.limit;
  SetDlgItemText(IDC_CONFIRM_NOTE, overLimit ? u"*Endast de första 50 faxposterna kommer att importeras." : u"");
  const bool addressBook = sourceType_ == SourceMapi || sourceType_ == SourceWabFile || sourceType_ == SourceWabDefault;
  SetDlgItemText(IDC_REJECTED_LABEL, addressBook ? u"Avvisad från urval:" : u"Avvisad från databas:");
  for (int i = 0; i < selection_.chosen.GetCount(); ++i) {
    // Both buffers have the 31 bytes SplitDisplayText fills, so longer parts appear cut to 30
    // characters.
    char name[31];
    char number[31];
    SplitDisplayText(selection_.chosen.GetAt(i), name, number);
    list.AddString(plat::AnsiToWide(name) + u"\t" + plat::AnsiToWide(number));
  }
  return true;
}

void CConfirmDlg::OnCancel() {
  // Count and texts are cleared together so that the caller finds no leftover records after a
  // cancel.
  selection_.count = 0;
  selection_.chosen.RemoveAll();
  EndDialog(plat::IDCANCEL);
}

/*
 * Runs the host's own page of the property sheet, where radio buttons choose the output mode and a
 * button opens the add-on's dialog for the user ID and document name. HostOutputPage stores the
 * add-on's module and help file and hands out a static page table; the sheet's messages then reach
 * the handlers through OutputPageProc. CreatePage points `edited` into the working copy, the later
 * handlers and the dialog write straight there, and ApplyPage commits it. This state is shared by
 * the whole file, so the page serves one sheet at a time.
 */
#include "command/settings_page.h"

#include <string>

#include "addon_lookup.h"
#include "command/settings_page_ids.h"
#include "fax_records.h"
#include "host_records.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/pages.h"
#include "plat/resources.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "resources/plovui_ids.h"

namespace {

using namespace plat;

// The radio buttons follow one another in the output modes' order.
constexpr int FirstMode = IDC_MODE_NORMAL, LastMode = IDC_MODE_FAX;
// The settings file has the same limit of 24 for UserID and DocumentName; a longer text saved from
// here would be refused at the next load.
constexpr int UserIdChars = 24, DocumentNameChars = 24;

Instance uiInstance = nullptr;
std::u16string helpFile;

// What the page edits in the working copy.
struct OutputSettings {
  HostJobData* host;
  // Null when the job data has no block for the fax add-on; the page then selects no mode and
  // ignores commands.
  FaxDocSettings* doc;
};
OutputSettings edited{};

bool NeedsUserId(std::int32_t mode) { return mode == OutputModeSecure || mode == OutputModeSample; }

std::u16string UiString(int id) { return LoadString(uiInstance, id); }

void ShowUserId(Wnd page) {
  SetDlgItemText(page, IDC_SHOWN_USER_ID, AnsiFieldToWide(edited.doc->userId, sizeof edited.doc->userId));
  SetDlgItemText(page, IDC_SHOWN_DOCUMENT_NAME,
                 AnsiFieldToWide(edited.doc->documentName, sizeof edited.doc->documentName));
  // In the other modes the texts are still shown but cannot be edited.
  EnableWindow(GetDlgItem(page, IDC_USER_ID_SETTINGS), NeedsUserId(edited.doc->outputMode));
}

// --- The user ID dialog (the add-on's template 1088) ------------------------------
// The hold key is asked for when a secure job is printed and is never kept:
// the dialog's password fields stay disabled and its note says so.
void OpenUserIdDialog(Wnd dialog) {
  // The button that leads here is enabled only for secure and sample print, so a mode other than
  // secure means sample.
  SetWindowText(dialog, UiString(edited.doc->outputMode == OutputModeSecure ? IDS_SECURE_PRINT_SETTINGS
                                                                            : IDS_SAMPLE_PRINT_SETTINGS));
  SendDlgItemMessage(dialog, IDC_USER_ID, EM_LIMITTEXT, UserIdChars, 0);
  SendDlgItemMessage(dialog, IDC_DOCUMENT_NAME, EM_LIMITTEXT, DocumentNameChars, 0);
  SetDlgItemText(dialog, IDC_USER_ID, AnsiFieldToWide(edited.doc->userId, sizeof edited.doc->userId));
  SetDlgItemText(dialog, IDC_DOCUMENT_NAME, AnsiFieldToWide(edited.doc->documentName, sizeof edited.doc->documentName));
  for (int id : {IDC_PASSWORD, IDC_CONFIRM_PASSWORD}) EnableWindow(GetDlgItem(dialog, id), false);
  SetDlgItemText(dialog, IDC_CONFIRM_NOTE, u"Koden för säker utskrift anges när jobbet skrivs ut.");
  SetFocus(GetDlgItem(dialog, IDC_USER_ID));
}

// Strips spaces only, not tabs, and turns a text of nothing but spaces into an empty one. For "
// ab " the first kept index is 2 and the last is 3, which gives substr(2, 2).
std::u16string Trimmed(const std::u16string& text) {
  const auto first = text.find_first_not_of(u' ');
  if (first == std::u16string::npos) return {};
  return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

void AcceptUserId(Wnd dialog) {
  const std::u16string userId = Trimmed(GetDlgItemText(dialog, IDC_USER_ID, UserIdChars + 1));
  // Nothing has been written to the working copy yet, so after the warning the dialog simply stays
  // open for another try.
  if (userId.empty()) {
    MessageBox(dialog, UiString(IDS_USER_ID_REQUIRED), UiString(IDS_BAD_USER_ID), MB_OK | MB_ICONWARNING);
    SetFocus(GetDlgItem(dialog, IDC_USER_ID));
    return;
  }
  WideToAnsiField(userId, edited.doc->userId, sizeof edited.doc->userId);
  // Unlike the user ID, the document name may be empty.
  WideToAnsiField(Trimmed(GetDlgItemText(dialog, IDC_DOCUMENT_NAME, DocumentNameChars + 1)), edited.doc->documentName,
                  sizeof edited.doc->documentName);
  EndDialog(dialog, IDOK);
}

LResult UserIdDlgProc(Wnd dialog, unsigned msg, WParam wParam, LParam) {
  switch (msg) {
    case WM_INITDIALOG: OpenUserIdDialog(dialog); return 0;  // the focus is set
    case WM_COMMAND:
      if (LoWord(wParam) == IDOK)
        AcceptUserId(dialog);
      else if (LoWord(wParam) == IDCANCEL)
        EndDialog(dialog, IDCANCEL);
      return 1;
    default: return 0;
  }
}

// --- The page -------------------------------------------------------------------------
void CreatePage(Wnd page, pages::PageContext& context) {
  // The block gives the offset of the add-on's record in the job data. It is applied to the
  // working copy, so edits stay there until they are committed.
  ModuleControlBlock* block = GetFaxAddonMCB(static_cast<HostContext*>(context.hostContext));
  edited = {static_cast<HostJobData*>(context.workingCopy),
            block ? RecordAt<FaxDocSettings>(context.workingCopy, block->recordAOffset) : nullptr};
  if (!edited.doc) return;
  const std::int32_t mode = edited.doc->outputMode;
  // A mode outside the four buttons selects the first one and leaves the record alone: LastMode -
  // FirstMode is 3, so mode 4 falls back to 0.
  CheckDlgButton(page, FirstMode + (mode >= 0 && mode <= LastMode - FirstMode ? mode : 0), 1);
  ShowUserId(page);
}

void PageCommand(Wnd page, pages::PageContext&, int control, unsigned) {
  if (!edited.doc) return;
  // The state is checked because a button that is losing its mark is not a choice. Control 214
  // gives mode 214 - 212 = 2, sample print.
  if (control >= FirstMode && control <= LastMode && IsDlgButtonChecked(page, control)) {
    const std::int32_t mode = control - FirstMode;
    // Choosing the mode already in force must not mark the sheet as changed.
    if (mode == edited.doc->outputMode) return;
    // The mode is kept both in the host's fields and in the add-on's record, and the two must
    // change together.
    edited.doc->outputMode = edited.host->outputMode = mode;
    ShowUserId(page);
    pages::MarkChanged(page);
  } else if (control == IDC_USER_ID_SETTINGS) {
    // The dialog writes to the record only on OK, so any other result needs neither a refresh nor
    // a change mark.
    if (DialogBoxParam(uiInstance, IDD_USER_ID_PASSWORD, page, UserIdDlgProc, 0) != IDOK) return;
    ShowUserId(page);
    pages::MarkChanged(page);
  }
}

void ApplyPage(Wnd page, pages::PageContext&) { pages::CommitChanges(page); }

constexpr pages::HelpMapEntry HelpMap[] = {
    {IDD_OUTPUT_PAGE, OutputPageHelpContext}, {IDC_USER_ID_SETTINGS, UserIdHelpContext}, {0, 0}};

const pages::HelpMapEntry* PageHelpMap(Wnd) { return HelpMap; }
const char16_t* HelpFile() { return helpFile.c_str(); }

const pages::PageHandlers Handlers{
    .created = CreatePage, .command = PageCommand, .apply = ApplyPage, .helpFile = HelpFile, .helpMap = PageHelpMap};

LResult OutputPageProc(Wnd page, unsigned msg, WParam wParam, LParam lParam) {
  return pages::DispatchPageMessage(page, msg, wParam, lParam, Handlers);
}

const pages::PageRecord Record{
    IDD_OUTPUT_PAGE, pages::DocumentSheet, OutputPageHelpContext, 0, -1, HelpMap, 0, nullptr, {}};
const pages::PageTable Table{1, &Record, {}};

}  // namespace

AddedPage HostOutputPage(Instance uiAddOn) {
  // Must be set before UiString is called below, since the help file's name is read from this
  // module.
  uiInstance = uiAddOn;
  // The add-on's help file, beside it: its string 700 names it.
  const std::u16string uiPath = GetModuleFileName(uiAddOn);
  // Keeps the path up to and including its last slash, so "/a/b.so" gives "/a/". Without a slash,
  // npos + 1 wraps to 0 and the bare file name remains.
  helpFile = uiPath.substr(0, uiPath.rfind(u'/') + 1) + UiString(IDS_HELP_FILE);
  return {&Table, ProgramInstance(), ProgramInstance(), OutputPageProc};
}

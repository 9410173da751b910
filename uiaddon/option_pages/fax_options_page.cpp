// The fax options page: resolution, transmission report and header of the
// FaxDocSettings in the sheet's working copy of the job data.
#include "addon_lookup.h"
#include "fax_records.h"
#include "frame/module_instance.h"
#include "option_pages/fax_pages.h"
#include "phonebook_dialogs/phonebook_dialog.h"
#include "plat/controls.h"
#include "resources/plovui_ids.h"

namespace {

// The radio buttons of each group follow one another in the settings' order.
constexpr int FirstResolution = IDC_RESOLUTION_NORMAL, LastResolution = IDC_RESOLUTION_ULTRAFINE;
constexpr int FirstReport = IDC_REPORT_ALWAYS, LastReport = IDC_REPORT_NONE;

// Tells the fax page from the About page by a control only the former has, as the same handlers
// serve both.
bool isFaxPage(plat::Wnd page) { return plat::GetDlgItem(page, IDC_RESOLUTION_GROUP) != plat::NoWnd; }

FaxDocSettings* settingsOf(plat::Wnd page, plat::pages::PageContext& context) {
  // Null on the About page; otherwise whatever CreateFaxPage left in addOnData, so handlers must
  // test it before use.
  return isFaxPage(page) ? static_cast<FaxDocSettings*>(context.addOnData) : nullptr;
}

void showSettings(plat::Wnd page, const FaxDocSettings& settings) {
  // Ticks are set one button at a time, so the whole group is cleared before the stored index is
  // ticked.
  for (int id = FirstResolution; id <= LastResolution; ++id) plat::CheckDlgButton(page, id, 0);
  plat::CheckDlgButton(page, FirstResolution + settings.resolution, 1);
  plat::CheckDlgButton(page, IDC_SEND_HEADER, settings.header == 1 ? 1 : 0);
  for (int id = FirstReport; id <= LastReport; ++id) plat::CheckDlgButton(page, id, 0);
  plat::CheckDlgButton(page, FirstReport + settings.report, 1);
}

// The index of the first ticked button from first to last, else the last.
std::int32_t chosen(plat::Wnd page, int first, int last) {
  // The last button is not tested, as it is also the fallback: in a group of four, the third
  // ticked gives 2, and the fourth or none gives 3.
  for (int id = first; id < last; ++id) {
    if (plat::IsDlgButtonChecked(page, id)) return id - first;
  }
  return last - first;
}

// Writes and reports a change only when the value differs, so clicking the button already chosen
// does not mark the page changed.
void store(plat::Wnd page, std::int32_t& field, std::int32_t value) {
  if (field == value) return;
  field = value;
  plat::pages::MarkChanged(page);
}

}  // namespace

void CreateFaxPage(plat::Wnd page, plat::pages::PageContext& context) {
  if (!isFaxPage(page)) return;
  ModuleControlBlock* block = GetFaxAddonMCB(static_cast<HostContext*>(context.hostContext));
  if (!block || !context.workingCopy) return;
  auto* settings = RecordAt<FaxDocSettings>(context.workingCopy, block->recordAOffset);
  // Points into the working copy rather than to a copy of it, so what the other handlers store
  // lands directly in the job data.
  context.addOnData = settings;
  showSettings(page, *settings);
}

void ActivateFaxPage(plat::Wnd page, plat::pages::PageContext& context) {
  const FaxDocSettings* settings = settingsOf(page, context);
  if (!settings) return;
  // Checked on each activation, so the controls follow an outputMode changed since the page was
  // last active.
  const bool enable = settings->outputMode == OutputModeFax;
  for (int id = IDC_RESOLUTION_GROUP; id <= IDC_RESTORE_DEFAULTS; ++id)
    plat::EnableWindow(plat::GetDlgItem(page, id), enable);
  plat::EnableWindow(plat::GetDlgItem(page, IDC_PHONEBOOK), enable);
}

void FaxPageCommand(plat::Wnd page, plat::pages::PageContext& context, int control, unsigned) {
  FaxDocSettings* settings = settingsOf(page, context);
  if (!settings) return;
  if (control >= FirstResolution && control <= LastResolution) {
    store(page, settings->resolution, chosen(page, FirstResolution, LastResolution));
  } else if (control >= FirstReport && control <= LastReport) {
    store(page, settings->report, chosen(page, FirstReport, LastReport));
  } else if (control == IDC_SEND_HEADER) {
    store(page, settings->header, plat::IsDlgButtonChecked(page, IDC_SEND_HEADER) ? 1 : 0);
  } else if (control == IDC_RESTORE_DEFAULTS) {
    // Only the three fields shown on the page go back to their defaults; the rest of the record,
    // outputMode included, is kept.
    showSettings(page, DefaultFaxDS);
    settings->resolution = DefaultFaxDS.resolution;
    settings->report = DefaultFaxDS.report;
    settings->header = DefaultFaxDS.header;
    plat::pages::MarkChanged(page);
  } else if (control == IDC_PHONEBOOK) {
    plat::DialogBoxParam(moduleInstance, IDD_PHONEBOOK, page, PhonebookDlgProc, 0);
  }
}

void ApplyFaxPage(plat::Wnd page, plat::pages::PageContext& context) {
  // The commands have already written the working copy, so only the commit remains.
  if (settingsOf(page, context)) plat::pages::CommitChanges(page);
}

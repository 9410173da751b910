// The pages callback, the page procedure, and what both pages share: the
// About picture and help through the help map of the page last painted.
#include "option_pages/fax_pages.h"

#include "frame/addon_entry.h"
#include "frame/help_file.h"
#include "frame/module_instance.h"
#include "host_records.h"
#include "plat/shell.h"
#include "resources/plovui_ids.h"

namespace {

constexpr int PictureWidth = 324, PictureHeight = 188, PictureTop = 20;

// F1 may come before anything has been painted; the dialog's own template ID then decides. An ID
// other than the About page's gets the fax map.
const plat::pages::HelpMapEntry* helpMapFor(plat::Wnd page) {
  const int shown = lastPaintedPage ? lastPaintedPage : plat::GetDialogTemplateId(page);
  return shown == IDD_ABOUT_PAGE ? AboutHelpMap : FaxHelpMap;
}

bool allow(plat::Wnd, plat::pages::PageContext&) { return true; }

constexpr plat::pages::PageHandlers handlers{
    .created = CreateFaxPage,
    .activated = ActivateFaxPage,
    .command = FaxPageCommand,
    .apply = ApplyFaxPage,
    .paint = PaintPage,
    .mayDeactivate = allow,
    .mayCancel = allow,
    .drawItem = nullptr,
    .measureItem = nullptr,
    .reset = nullptr,
    .destroyed = nullptr,
    .helpFile = HelpFilePath,
    .helpMap = helpMapFor,
};

}  // namespace

int lastPaintedPage = 0;

// Returns 1 even when it adds no pages.
std::int32_t AddOnPagesCallback(HostContext* context, void* pageSheet, void* jobData) {
  if (!context || !context->services || !context->services->addPages) return 1;
  const auto* fields = static_cast<const HostJobData*>(jobData);
  // Without job data, or with a printer setting other than 1, only the About pages are offered.
  // The null test must come first, as the offset is read through fields.
  const bool faxOffered =
      fields && RecordAt<const HostPrinterSettings>(jobData, fields->printerSettingsOffset)->faxPageOffered == 1;
  context->services->addPages(pageSheet, faxOffered ? &FaxPageTable : &AboutOnlyPageTable, 0, moduleInstance,
                              moduleInstance, AddOnPageProc, 0, 0, 0);
  return 1;
}

plat::LResult AddOnPageProc(plat::Wnd page, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  return plat::pages::DispatchPageMessage(page, msg, wParam, lParam, handlers);
}

// Recognises the page by a control it owns and records it for helpMapFor; a page with neither
// control leaves the record as it was.
void PaintPage(plat::Wnd page, plat::pages::PageContext&) {
  if (plat::GetDlgItem(page, IDC_ABOUT_TITLE) != plat::NoWnd) {
    // Centres the picture: a client width of 400 gives 200 - 162 = 38, and one below 324 gives a
    // negative left edge.
    const int left = plat::GetClientRect(page).width() / 2 - PictureWidth / 2;
    plat::DrawBitmap(page, plat::LoadBitmap(moduleInstance, IDB_ABOUT), {0, 0, PictureWidth, PictureHeight},
                     {left, PictureTop, left + PictureWidth, PictureTop + PictureHeight});
    lastPaintedPage = IDD_ABOUT_PAGE;
  } else if (plat::GetDlgItem(page, IDC_RESOLUTION_GROUP) != plat::NoWnd) {
    lastPaintedPage = IDD_FAX_OPTIONS_PAGE;
  }
}

/*
 * Collects property pages from add-ons and later shows them in one sheet. AddPages, reached
 * through the service table, only records what it is given; ShowPageSheet then picks the pages
 * that fit the sheet kind.
 */
#include "driver/page_service.h"

namespace {

// 1 when the page was added; -1 without a sheet or a page.
std::int32_t AddPages(void* pageSheet, const void* pageTable, std::int32_t, plat::Instance instance,
                      plat::Instance resourceInstance, PageProc proc, std::int32_t, std::int32_t, std::int32_t) {
  if (!pageSheet || !pageTable) return -1;
  // Just the table's pointer is kept, so the table must still exist when ShowPageSheet reads it.
  static_cast<PageSheet*>(pageSheet)->pages.push_back({pageTable, instance, resourceInstance, proc});
  return 1;
}

constinit const HostServiceTable services{.hostServices = {}, .addPages = &AddPages};

}  // namespace

const HostServiceTable* HostServices() { return &services; }

plat::LResult ShowPageSheet(plat::Wnd owner, const PageSheet& sheet, std::int32_t sheetKind, HostContext* context,
                            std::vector<std::uint8_t>& jobData) {
  // Edits that no page commits end with this copy, leaving jobData unchanged.
  std::vector<std::uint8_t> workingCopy = jobData;
  plat::pages::Sheet shown{u"Egenskaper för skrivare", {}, context, workingCopy.data(), [&] { jobData = workingCopy; }};
  for (const AddedPage& added : sheet.pages) {
    const auto* table = static_cast<const plat::pages::PageTable*>(added.pageTable);
    for (std::int32_t i = 0; i < table->pageCount; ++i) {
      const plat::pages::PageRecord& record = table->pages[i];
      // The kind is tested as a bit: with kind 2, flags 3 give 2 and the page is shown, while
      // flags 1 give 0 and it is left out.
      if (record.sheetFlags & sheetKind) shown.pages.push_back({added.resourceInstance, &record, added.proc});
    }
  }
  return plat::pages::ShowSheet(owner, shown);
}

// The host's service table; its page service (byte 56) adds an add-on's
// property pages to the sheet the host is building. The service records what
// it is asked to add; ShowPageSheet shows the recorded pages.
#pragma once
#include <cstdint>
#include <vector>

#include "plat/pages.h"

#include "host_records.h"

struct AddedPage {
  const void* pageTable;
  plat::Instance instance;
  plat::Instance resourceInstance;
  PageProc proc;
};

// What the host passes as the page-sheet argument of the pages callback.
struct PageSheet {
  std::vector<AddedPage> pages;
};

const HostServiceTable* HostServices();

// Shows the recorded pages that belong to the sheet kind (plat::pages::
// PrinterSheet or DocumentSheet) in one property sheet. The pages edit a
// working copy of jobData, which is copied back when a page commits it.
// Returns IDOK or IDCANCEL; -1 when no page belongs to the sheet.
plat::LResult ShowPageSheet(plat::Wnd owner, const PageSheet& sheet, std::int32_t sheetKind, HostContext* context,
                            std::vector<std::uint8_t>& jobData);

#include "page_service.h"

namespace {

// 1 when the page was added; -1 without a sheet or a page.
std::int32_t AddPages(void* pageSheet, const void* pageTable, std::int32_t, plat::Instance instance,
                      plat::Instance resourceInstance, PageProc proc, std::int32_t, std::int32_t, std::int32_t) {
  if (!pageSheet || !pageTable) return -1;
  static_cast<PageSheet*>(pageSheet)->pages.push_back({pageTable, instance, resourceInstance, proc});
  return 1;
}

constinit const HostServiceTable services{.hostServices = {}, .addPages = &AddPages};

}  // namespace

const HostServiceTable* HostServices() { return &services; }

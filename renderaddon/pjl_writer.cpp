#include "addon_lookup.h"
#include "render_entry.h"

std::int32_t AddOnWriteCallback(HostContext* context, HostWriter*, void*, std::int32_t, std::int32_t,
                                std::int32_t, std::int32_t, FaxDocSettings*, std::int32_t) {
  if (!GetFaxAddonMCB(context)) return 1;
  // The PJL header and trailer are not part of this library yet: nothing is
  // written for any phase.
  return 1;
}

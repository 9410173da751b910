#include "addon_entry.h"
#include "addon_lookup.h"

namespace {
constexpr std::int32_t StartDocEvent = 5;
constexpr std::int32_t StartPageEvent = 6;
}  // namespace

std::int32_t AddOnDocumentEvent(HostContext* context, void*, void*, std::int32_t event, std::int32_t,
                                void*, std::int32_t, void*) {
  if (event != StartDocEvent && event != StartPageEvent) return 1;
  if (!GetFaxAddonMCB(context)) return 1;
  // The start-of-document capture and the start-of-page confirmation are
  // not part of this library yet: the job goes on untouched.
  return 1;
}

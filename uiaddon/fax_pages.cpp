#include "addon_entry.h"

std::int32_t AddOnPagesCallback(HostContext*, void*, void*) {
  // The fax options and About pages are not part of this library yet: the
  // host's sheet gets no pages from it.
  return 1;
}

// What the sheet hands a page it builds, as WM_INITDIALOG's parameter.
#pragma once
#include "plat/pages.h"

namespace plat::pages::detail {

struct PageSetup {
  Wnd sheet;
  const PageRecord* record;
  void* hostContext;
  void* workingCopy;
};

}  // namespace plat::pages::detail

// The host's service table; its page service (byte 56) adds an add-on's
// property pages to the sheet the host is building. The host does not show
// sheets: the service records what it is asked to add.
#pragma once
#include <vector>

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

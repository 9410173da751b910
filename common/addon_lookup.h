#pragma once
#include "host_records.h"

// The fax add-on's control block: the first whose table holds 1388 in slot 3;
// null when there is none.
ModuleControlBlock* GetFaxAddonMCB(HostContext* context);

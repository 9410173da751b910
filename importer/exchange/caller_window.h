// The window that started the import (the foreground window at start, often
// of another process): it is disabled for the whole run, sets the record
// limit, and is told at the end which kind of records the exchange file holds.
#pragma once
#include <cstdint>

#include "import_protocol.h"
#include "plat/types.h"

struct Caller {
  plat::Wnd wnd = plat::NoWnd;
  std::int32_t limit = 0;  // CallerRecordLimit or 0
};

// Takes the foreground window as the caller and disables it. Without one
// there is no caller and no limit.
Caller TakeCaller();

// Enables the caller, brings it to the foreground and posts the command
// that says what the run produced: IDM_IMPORT_WHOLE_ENTRIES when the source was the
// speed-dial list, else IDM_IMPORT_NAME_NUMBER. Nothing without a caller.
void NotifyCaller(const Caller& caller, int sourceType);

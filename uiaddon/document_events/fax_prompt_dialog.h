// The fax prompt (template 108, "Bekräfta faxjobb"): the job's recipients
// once more, and the choice of a delayed send time.
#pragma once
#include <cstdint>

#include "export.h"
#include "plat/types.h"

// Ends with 1 for OK and 0 for Avbryt; nothing else closes it.
PLOV_EXPORT plat::LResult FaxPromptDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam);

// The delayed-send choice, reset each time the prompt opens. Hour and minute
// hold the last values the fields accepted.
extern std::int32_t delayedSend;        // 1 on
extern std::int32_t delayedSendHour;    // 0 to 23
extern std::int32_t delayedSendMinute;  // 0 to 59

// The recipient list dialog (template 101, "Faxmottagare").
#pragma once
#include "export.h"
#include "plat/types.h"

// Ends with 1 for OK with at least one recipient in recipientList, 0 for
// cancel.
PLOV_EXPORT plat::LResult RecipientDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam);

// "Ny post" (template 105): an individual entry or a group.
#pragma once
#include "export.h"
#include "plat/types.h"
#include "resources/plovui_ids.h"

// Ends with IDC_NEW_INDIVIDUAL, IDC_NEW_GROUP or 2 (cancelled).
PLOV_EXPORT plat::LResult NewEntryDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam);

// "Ny post" (template 105): an individual entry or a group.
#pragma once
#include "export.h"
#include "plat/types.h"

constexpr int NewIndividual = 500;
constexpr int NewGroup = 501;

// Ends with NewIndividual, NewGroup or 2 (cancelled).
PLOV_EXPORT plat::LResult NewEntryDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam,
                                          plat::LParam lParam);

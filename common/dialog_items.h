#pragma once
#include "plat/types.h"

// Enables or disables the control when the dialog has it.
void EnableDlgItem(plat::Wnd dialog, int controlId, bool enable);

// A picture of a dialog as the screen shows it.
#pragma once
#include "plat/types.h"

namespace screen {

class ScreenAgent;

// Shows the dialog (and brings every view in line with the model), then
// saves its window to a PNG file; false when the dialog has no view.
bool SaveWindowPicture(ScreenAgent& agent, plat::Wnd dialog, const char* pngPath);

}  // namespace screen

// The separator band of the phonebook and group dialogs: bitmap 103
// stretched into a band 5 pixels high across the client area.
#pragma once
#include "plat/types.h"

// Draws the band at the given fraction of the client height; called while
// the dialog handles WM_PAINT.
void DrawSeparatorBand(plat::Wnd dialog, int numerator, int denominator);

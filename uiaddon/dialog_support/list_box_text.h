// Reading the lines of a list box in a dialog.
#pragma once
#include <string>
#include <vector>

#include "plat/types.h"

std::u16string ListLine(plat::Wnd dialog, int listId, int index);
// The indices of the selected lines of a multiple-selection list, ascending.
std::vector<int> SelectedLines(plat::Wnd dialog, int listId);
// The index of the line equal to text without regard to case, or -1.
int FindExactLine(plat::Wnd dialog, int listId, std::u16string_view text);

// The type-ahead search of the phonebook lists, run for the search field 606.
#pragma once
#include "plat/types.h"

// Finds the next line after the first selected one (from the top when none
// is selected, wrapping at the end) that begins with the search text, and
// makes it the only selected line, scrolled to the top. Nothing changes when
// no line matches.
void SearchList(plat::Wnd dialog, int listId);

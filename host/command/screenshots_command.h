// "plovhost screenshots DIR": every dialog template of the UI add-on and of
// the import program, and the add-on's property sheet with each of its
// pages, in their initial state as PNG files, as the screen shows them.
#pragma once
#include <ostream>
#include <string>

#include "addon_table.h"

// The exit status: 0 done, 1 failed (the message is on `messages`).
int RunScreenshotsCommand(const std::string& directory, const AddOnTable* ui, std::ostream& messages);

// "plovhost settings": the add-on's property sheet (Faxalternativ and Om)
// on the saved job settings; what OK or Verkställ keeps is saved.
#pragma once
#include <ostream>

#include "addon_table.h"

// The exit status: 0 done (saved or cancelled), 1 failed (the message is on `messages`).
int RunSettingsCommand(const AddOnTable* ui, std::ostream& messages);

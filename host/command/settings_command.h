// "plovhost settings": the printer's property sheet on the saved job
// settings, the host's own page (Utskrift: the output mode, the user ID and
// document name) before the add-on's (Faxalternativ and Om); what OK or
// Verkställ keeps is saved.
#pragma once
#include <ostream>

#include "addon_table.h"

// The exit status: 0 done (saved or cancelled), 1 failed (the message is on `messages`).
int RunSettingsCommand(const AddOnTable* ui, std::ostream& messages);

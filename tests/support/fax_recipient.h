// A recipient record as the dialogs hand them on.
#pragma once
#include <string_view>

#include "fax_records.h"

// The defaults with the name and number, a speed dial when asked.
FaxRecipient MakeRecipient(std::string_view name, std::string_view number, bool speedDial = false);

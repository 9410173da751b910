// "plovhost phonebook [FILE]": the phonebook dialog in its management form,
// on the current phonebook or, with FILE, on that file, which then becomes
// the current phonebook.
#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "driver/addon_library.h"

// Makes the file the current phonebook (TFD.INI names it); false, with the
// reason in `error`, when it is not there or cannot be named there.
bool MakeCurrentPhonebook(const std::string& file, std::string& error);

// The exit status: 0 done, 1 failed (the message is on `messages`).
int RunPhonebookCommand(const AddOnLibrary& ui, const std::optional<std::string>& file, std::ostream& messages);

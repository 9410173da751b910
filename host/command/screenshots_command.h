// "plovhost screenshots DIR [PHONEBOOK GROUP DOCUMENT]": every dialog
// template of the UI add-on, the import program and the host, and the
// printer's property sheet with each of its pages, as PNG files, as the
// screen shows them; with a phonebook, one of its groups and a document the
// dialogs a person meets most with that content (screenshot_scenes.h).
#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "command/screenshot_scenes.h"
#include "driver/addon_library.h"

// The exit status: 0 done, 1 failed (the message is on `messages`).
int RunScreenshotsCommand(const std::string& directory, const AddOnLibrary& ui,
                          const std::optional<SceneInputs>& scenes, std::ostream& messages);

// The open-file dialog of the file sources, with the title and filter of
// each source type.
#pragma once
#include <optional>
#include <string>

#include "plat/types.h"

// The chosen path, or nullopt when the user cancelled.
std::optional<std::u16string> AskSourceFile(plat::Wnd owner, int sourceType);

// Reads a resource script into a Script. Bitmap files are read relative to
// the script's folder. Faults throw CompileError with the line.
#pragma once
#include <filesystem>
#include <string_view>

#include "script.h"

namespace plovrc {

Script Parse(std::string_view source, const std::filesystem::path& scriptFolder);

}  // namespace plovrc

// Writes a compiled script as a C++ source: the ResourceTable named by the
// given symbol, registered under the instance of the module it is linked into.
#pragma once
#include <string>
#include <string_view>

#include "script.h"

namespace plovrc {

std::string WriteCpp(const Script& script, std::string_view symbol, std::string_view scriptName);

}  // namespace plovrc

// Names of the window and control styles a script may use.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace plovrc {

// The value of a WS_, DS_, ES_, BS_, SS_, LBS_ or CBS_ name; none when unknown.
std::optional<std::uint32_t> FindStyle(std::string_view name);

}  // namespace plovrc

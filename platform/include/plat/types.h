// Basic types of the platform layer: window handles, message parameters,
// module instances.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// A window handle is a number, so that it means the same in every build
// width and can name a window of another process.
using Wnd = std::uint32_t;
constexpr Wnd NoWnd = 0;

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// A module instance is the load address of the module (library or program).
using Instance = void*;

constexpr std::uint16_t LoWord(WParam v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
constexpr std::uint16_t HiWord(WParam v) { return static_cast<std::uint16_t>((v >> 16) & 0xFFFF); }
constexpr WParam MakeWParam(unsigned lo, unsigned hi) {
  return static_cast<WParam>((lo & 0xFFFFu) | ((hi & 0xFFFFu) << 16));
}

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

}  // namespace plat

// What a resource script holds once read: the model the parser fills and the
// code writer turns into C++.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "plat/resources.h"

namespace plovrc {

struct Control {
  plat::ControlKind kind;
  int id;
  std::u16string text;
  std::uint32_t style;
  int x, y, cx, cy;
};

struct Dialog {
  int id;
  std::u16string caption;
  std::u16string font;
  int pointSize = 0;
  std::uint32_t style;
  int x, y, cx, cy;
  std::vector<Control> controls;
};

struct String {
  int id;
  std::u16string text;
};

struct Bitmap {
  int id;
  std::vector<std::uint8_t> bytes;
};

struct Script {
  std::vector<Dialog> dialogs;
  std::vector<String> strings;
  std::vector<Bitmap> bitmaps;
};

// A fault in the script, reported with the line it is on.
struct CompileError : std::runtime_error {
  CompileError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
  int line;
};

}  // namespace plovrc

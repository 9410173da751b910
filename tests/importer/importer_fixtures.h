// The fixture files of tests/importer/fixtures, whose folder each program
// is given as IMPORTER_FIXTURES.
#pragma once
#include <string>
#include <string_view>

#include "plat/text.h"

inline std::u16string FixturePath(std::string_view name) {
  return plat::FromUtf8(std::string(IMPORTER_FIXTURES) + "/" + std::string(name));
}

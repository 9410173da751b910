/*
 * Each TempDir makes a uniquely named directory when constructed and removes the whole tree when
 * destroyed, so files written through it last no longer than the object. ReadBytes and FixturePath
 * work without one.
 */
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plat/text.h"

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/plovimp-test-XXXXXX";
  // mkdtemp replaces the six X in the string's own buffer, so pattern holds the real name
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error_code remove_all reports a failed removal instead of throwing from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::u16string TempDir::wideFile(std::string_view name) const { return plat::FromUtf8(file(name)); }

std::u16string TempDir::write(std::string_view name, std::string_view bytes) const {
  std::ofstream out(file(name), std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return wideFile(name);
}

std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::u16string FixturePath(std::string_view name) {
  return plat::FromUtf8(std::string(IMPORTER_FIXTURES) + "/" + std::string(name));
}

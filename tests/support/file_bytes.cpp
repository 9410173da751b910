/*
 * Reads and writes whole files in binary mode, so no newline translation alters the bytes. The
 * UTF-16 overloads convert the path to UTF-8 and forward to the others.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <sstream>

#include "plat/text.h"

std::optional<std::string> ReadBytesIfAny(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // Inserting an empty file sets failbit on the string stream, yet str() still gives an empty
  // string rather than nullopt.
  bytes << in.rdbuf();
  return bytes.str();
}

std::string ReadBytes(const std::string& path) { return ReadBytesIfAny(path).value_or(""); }

std::string ReadBytes(const std::u16string& path) { return ReadBytes(plat::ToUtf8(path)); }

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteBytes(const std::u16string& path, std::string_view bytes) { WriteBytes(plat::ToUtf8(path), bytes); }

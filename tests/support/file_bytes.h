// Files read and written as bytes, exactly as they stand.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The file's bytes; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
std::string ReadBytes(const std::u16string& path);
// The file's bytes, or nullopt when it does not exist.
std::optional<std::string> ReadBytesIfAny(const std::string& path);

// Replaces the file's content with the bytes.
void WriteBytes(const std::string& path, std::string_view bytes);
void WriteBytes(const std::u16string& path, std::string_view bytes);

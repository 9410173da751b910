// A directory of its own for each test, removed afterwards, with helpers to
// write fixture files into it and read files back as bytes.
#pragma once
#include <optional>
#include <string>
#include <string_view>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
  std::u16string wideFile(std::string_view name) const;
  // Writes the bytes as they stand; returns the file's path.
  std::u16string write(std::string_view name, std::string_view bytes) const;

 private:
  std::string path_;
};

// The file's bytes, or nullopt when it does not exist.
std::optional<std::string> ReadBytes(const std::string& path);

// A fixture file of tests/importer/fixtures.
std::u16string FixturePath(std::string_view name);

// A fresh folder for one test, removed with everything in it afterwards; and
// the same folder made the Windows directory of the process.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

class ScratchFolder {
 public:
  // Under the temporary directory, its name starting with what it is for
  // ("plov-test", "plov-bench", ...). One that cannot be made fails the
  // test (a benchmark, which has none, checks made()).
  explicit ScratchFolder(std::string_view purpose = "plov-test");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool made() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
  std::u16string wideFile(std::string_view name) const;
  // Writes the bytes as they stand; returns the file's path.
  std::u16string write(std::string_view name, std::string_view bytes) const;
  // How many files and folders it holds.
  int entries() const;

 private:
  std::string path_;
};

// The Windows directory (setting PLOV_WINDIR) while it lives.
class ScratchWindowsDir : public ScratchFolder {
 public:
  ScratchWindowsDir();
  ~ScratchWindowsDir();
};

// A test run in a Windows directory of its own.
class WindowsDirTest : public ::testing::Test {
 protected:
  ScratchWindowsDir windowsDir;
};

// A fresh temporary directory, made the Windows directory for one test.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "plat/system.h"
#include "plat/text.h"

// Gives each test a folder of its own, so files left by one test cannot reach the next.
class TempWindowsDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "plov-system-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable string, and pattern holds the
    // real name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    plat::SetSetting("PLOV_WINDIR", dir_);
  }
  void TearDown() override {
    plat::ClearSetting("PLOV_WINDIR");
    std::filesystem::remove_all(dir_);
  }
  // A UTF-16 path of a file in the directory.
  std::u16string path(const std::string& name) const { return plat::FromUtf8(dir_ + "/" + name); }
  void writeFile(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text can be read back
    // straight away.
    std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
  }
  std::string readFile(const std::string& name) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string dir_;
};

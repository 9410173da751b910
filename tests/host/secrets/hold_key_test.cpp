// A hold key file holds exactly one line, and the key is what the device
// takes: four decimal digits.
#include "secrets/hold_key.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch_folder.h"

namespace {

// One line end may close the line, and anything behind it counts as a second line, even an empty
// one: "1234\n" gives 1234, "1234\n\n" is refused.
TEST(HoldKeyFile, HoldsExactlyOneLine) {
  const struct {
    const char* what;
    const char* content;
    const char* key;  // null: refused
  } cases[] = {
      {"line feed", "1234\n", "1234"},
      {"CR LF", "0012\r\n", "0012"},
      {"no line end", "4711", "4711"},
      {"a second line", "1234\r\n34", nullptr},
      {"an empty second line", "1234\n\n", nullptr},
      {"a second line feed after CR LF", "1234\r\n\n", nullptr},
      {"a lone CR inside", "12\r34\n", nullptr},
  };
  ScratchFolder folder;
  for (const auto& c : cases) {
    const std::string path = folder.path() + "/kod";
    // Binary mode keeps CR LF as written, and the temporary stream is closed at the end of this
    // statement, so the bytes are in the file before it is read.
    std::ofstream(path, std::ios::binary) << c.content;
    std::istringstream none;
    std::string error;
    const std::optional<std::string> key = ReadHoldKey(path, StandardInput{none}, error);
    if (c.key) {
      EXPECT_EQ(key, std::optional<std::string>(c.key)) << c.what << ": " << error;
      continue;
    }
    EXPECT_FALSE(key) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// The keys are std::string so that a zero byte inside counts towards the length: that key has four
// bytes and still fails. Its literal is split because "\04" would be read as one octal escape.
TEST(HoldKey, IsFourDecimalDigits) {
  const struct {
    std::string key;
    bool taken;
  } cases[] = {
      {"0000", true},
      {"9999", true},
      {"4711", true},
      {"", false},
      {"123", false},
      {"12345", false},
      {"12a4", false},
      {"12 4", false},
      {std::string("12\0"
                   "4",
                   4),
       false},
      {"\xD9\xA1\xD9\xA2", false},
      {"+123", false},
      {"-123", false},
  };
  for (const auto& c : cases) {
    std::string error;
    const std::optional<std::string> key = CheckHoldKey(c.key, error);
    EXPECT_EQ(key.has_value(), c.taken) << c.key;
    if (!c.taken) {
      EXPECT_EQ(error, "koden för säker utskrift ska vara fyra siffror (0-9)");
    }
  }
}

// The first line, "12", is too short for a key as well, yet the message expected is the one about
// lines.
TEST(HoldKeyFile, ASecondLineIsNamedInTheMessage) {
  ScratchFolder folder;
  const std::string path = folder.path() + "/kod";
  std::ofstream(path, std::ios::binary) << "12\r\n34";
  std::istringstream none;
  std::string error;
  ASSERT_FALSE(ReadHoldKey(path, StandardInput{none}, error));
  EXPECT_EQ(error, "ingen kod för säker utskrift: " + path + " ska bara ha en rad, men har fler");
}

}  // namespace

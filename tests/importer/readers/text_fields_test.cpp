/*
 * Checks four text helpers that work on a character buffer in place: splitting a line into fields,
 * cleaning a number, replacing brackets and trimming blanks. The tests run mostly over tables of
 * inputs, copying each text into a std::string first because the helpers write into the memory
 * they are given. Split turns the pointer array of SplitFields into a vector, so that field lists
 * and error codes compare alike. The bracket test also switches the ANSI code page and sets
 * windows-1252 again at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat/text.h"
#include "readers/text_fields.h"
#include "records/reader_results.h"

namespace {

// The fields of a line, or the error code as the only element.
std::vector<std::string> Split(std::string line) {
  char* fields[MaxLineFields];
  // Slot 0 carries the line in and the first field out. The pointers can refer into line, so the
  // strings are copied before it goes.
  fields[0] = line.data();
  const int count = SplitFields(fields);
  if (count < 0) return {std::to_string(count)};
  return std::vector<std::string>(fields, fields + count);
}

TEST(SplitFields, CutsAtCommasOnlyAndHandlesQuotes) {
  const struct {
    const char* line;
    std::vector<std::string> fields;
  } cases[] = {
      {"", {}},
      {"Anna,08-123", {"Anna", "08-123"}},
      {" Anna , 08 ", {" Anna ", " 08 "}},  // blanks are kept
      {"Namn;Fax\tx", {"Namn;Fax\tx"}},     // semicolons and tabs are text
      {",,", {"", "", ""}},
      {"\"Berg, Anna\",555", {"Berg, Anna", "555"}},
      {"\"Sa \"\"hej\"\", Anna\",1", {"Sa \"hej\", Anna", "1"}},  // doubled marks stand for one
      {"\"x\"\"\"", {"x\""}},
      {"\"Anna\" extra,555", {"Anna", "555"}},  // after the closing mark: dropped
      {"\"\",7", {"", "7"}},
      {"1,\"open", {"-6"}},
      {"\"open,2", {"-6"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.line), c.fields) << c.line;
}

TEST(SplitFields, TheLastOf1025FieldsKeepsTheRestOfTheLine) {
  std::string line;
  // 1030 numbers with a comma after each would give 1031 fields, so the array's last slot takes
  // everything from 1024 on, final comma included.
  for (int i = 0; i < 1030; ++i) line += std::to_string(i) + ",";
  const std::vector<std::string> fields = Split(line);
  ASSERT_EQ(fields.size(), 1025u);
  EXPECT_EQ(fields[1023], "1023");
  EXPECT_EQ(fields[1024], "1024,1025,1026,1027,1028,1029,");
}

TEST(CleanFaxNumber, KeepsPrintableAsciiWithoutBlanksCommasAndBrackets) {
  const struct {
    const char* number;
    const char* cleaned;
  } cases[] = {
      {"08-1 23", "08-123"},
      {"+46 (8) 555 12", "+46(8)55512"},
      {"abc*#/.;<>", "ABC*#/.;<>"},
      {"1,2[3]4\t5\r", "12345"},
      {"\xE5"
       "123"
       "\x7B\x7F\xFF",
       "123"},  // bytes above 'z' go
      {"   ", ""},
  };
  for (const auto& c : cases) {
    std::string number = c.number;
    EXPECT_EQ(CleanFaxNumber(number.data()), static_cast<int>(std::string(c.cleaned).size())) << c.number;
    // The helper gets only a char pointer and cannot change number.size(), so the text is compared
    // up to its terminator.
    EXPECT_STREQ(number.c_str(), c.cleaned);
  }
}

TEST(ReplaceBrackets, SkipsOnlyTheSecondByteOfRealDoubleByteCharacters) {
  const struct {
    const char* codePage;
    const char* name;
    const char* replaced;
  } cases[] = {
      {"windows-1252", "[Fr\xF6]", "(Fr\xF6)"},  // ö is no lead byte here
      {"windows-1252", "\xC5]sa[", "\xC5)sa("},
      {"CP932", "\x82]x]", "\x82]x)"},  // 0x82 leads a double-byte character
      {"CP932", "a[\x82", "a(\x82"},    // a lead byte at the end stops there
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(plat::SetAnsiCodePage(c.codePage));
    std::string name = c.name;
    ReplaceBrackets(name.data());
    EXPECT_EQ(name, c.replaced) << c.codePage << " " << c.name;
  }
  plat::SetAnsiCodePage("windows-1252");
}

TEST(TrimBlanks, RemovesOnlyBlanksAtBothEnds) {
  const struct {
    const char* text;
    const char* trimmed;
  } cases[] = {{"  Anna Berg  ", "Anna Berg"}, {"   ", ""}, {"\tx ", "\tx"}, {"", ""}};
  for (const auto& c : cases) {
    std::string text = c.text;
    TrimBlanks(text.data());
    EXPECT_STREQ(text.c_str(), c.trimmed);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogs/display_text.h"

namespace {

TEST(DisplayText, SplitsAtTheLastBlankBeforeAnAngleBracket) {
  const struct {
    std::string text;
    const char* name;
    const char* number;
  } cases[] = {
      {"Anna Berg <08-123>", "Anna Berg", "08-123"},
      {" <555>", "", "555"},
      {"A <b> C <08-1>", "A <b> C", "08-1"},  // a name with " <" keeps it
      {"Bo<x <12>", "Bo<x", "12"},
      {"Namn som \xE4r mycket l\xE4ngre \xE4n trettio tecken <1>", "Namn som \xE4r mycket l\xE4ngre \xE4n t", "1"},
      {"X <1234567890123456789012345678901234>", "X", "123456789012345678901234567890"},
      {"utan nummer", "utan nummer", ""},
  };
  for (const auto& c : cases) {
    char name[31];
    char number[31];
    std::memset(name, 'x', sizeof name);
    std::memset(number, 'x', sizeof number);
    SplitDisplayText(c.text, name, number);
    EXPECT_STREQ(name, c.name) << c.text;
    EXPECT_STREQ(number, c.number) << c.text;
    EXPECT_EQ(name[30], '\0');
    EXPECT_EQ(number[30], '\0');
  }
  EXPECT_EQ(FormatDisplayText("A <b", "1"), "A <b <1>");
}

}  // namespace

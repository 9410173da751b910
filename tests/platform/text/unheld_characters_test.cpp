// Finding the first character the ANSI code page cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "plat/text.h"

namespace {

class UnheldCharacters : public ::testing::Test {
 protected:
  void TearDown() override { plat::SetAnsiCodePage("WINDOWS-1252"); }
};

TEST_F(UnheldCharacters, AreFoundWholeAfterComposition) {
  struct Case {
    const char* codePage;
    std::u16string text;
    bool found;
    std::size_t position, length;
  } cases[] = {
      {"WINDOWS-1252", u"Åsa Öberg €", false, 0, 0},
      {"WINDOWS-1252", u"Łódź", true, 0, 1},
      {"WINDOWS-1250", u"Łódź Żabka", false, 0, 0},
      {"WINDOWS-1252", u"A\u030Asa", false, 0, 0},      // composes to Å
      {"WINDOWS-1252", u"xa\u0301\u0142", true, 3, 1},  // á holds, ł does not
      {"WINDOWS-1252", u"ab\U0001F600", true, 2, 2},    // a surrogate pair is one character
      {"WINDOWS-1252",
       u"a\xD83D"
       u"b",
       true, 1, 1},  // so is a lone half
      {"WINDOWS-1252", u"\u738B", true, 0, 1},
      {"CP932", u"\u738B", false, 0, 0},
      {"WINDOWS-1252", u"", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::ToUtf8(c.text) + " in " + c.codePage);
    ASSERT_TRUE(plat::SetAnsiCodePage(c.codePage));
    const std::optional<plat::TextSpan> found = plat::FindCharNotInAnsi(c.text);
    ASSERT_EQ(found.has_value(), c.found);
    if (found) {
      EXPECT_EQ(found->position, c.position);
      EXPECT_EQ(found->length, c.length);
    }
  }
}

}  // namespace

/*
 * Checks the conversions between UTF-8 and UTF-16 and the bounded wide copy. Valid text must
 * survive the round trip, malformed input must become U+FFFD in either direction, and WStrCopy
 * must leave a terminated string however long its source is.
 */
#include <gtest/gtest.h>

#include "plat/text.h"

namespace {

TEST(TextUtf, RoundTrips) {
  for (std::u16string text : {u"", u"G\u00F6teborg", u"\u20AC", u"\U0001F600 \U0010FFFF"}) {
    EXPECT_EQ(plat::FromUtf8(plat::ToUtf8(text)), text);
  }
  EXPECT_EQ(plat::ToUtf8(u"\u00E5\U0001F600"), "\xC3\xA5\xF0\x9F\x98\x80");
}

TEST(TextUtf, InvalidInputBecomesReplacementCharacters) {
  // E2 82 is a good start cut short and costs one U+FFFD. ED A0 80 is wrong from its second byte
  // on, so each of its three bytes costs one.
  struct Case {
    std::string utf8;
    std::u16string wide;
  } cases[] = {
      {"a\xC3", u"a\uFFFD"},  // cut off
      {"\xE2\x82"
       "A",
       u"\uFFFD"
       "A"},                                              // cut off before ASCII
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xFF"
       "b",
       u"\uFFFD"
       "b"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::FromUtf8(c.utf8), c.wide) << c.utf8;
  EXPECT_EQ(plat::ToUtf8(u"\xD800x\xDC00"), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

TEST(TextUtf, CopyTruncatesAndTerminates) {
  // Filled with x so that a missing terminator shows; a size of 4 leaves room for abc and the
  // zero.
  char16_t buffer[4] = {u'x', u'x', u'x', u'x'};
  plat::WStrCopy(buffer, u"abcdef", 4);
  EXPECT_EQ(std::u16string(buffer, 4), std::u16string(u"abc\0", 4));
  EXPECT_EQ(plat::WStrLen(buffer), 3u);
  plat::WStrCopy(buffer, u"", 4);
  EXPECT_EQ(plat::WStrLen(buffer), 0u);
}

}  // namespace

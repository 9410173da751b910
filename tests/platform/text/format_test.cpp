/*
 * Runs FormatW over a table of expected and actual strings: integer and string conversions, flags,
 * width, precision, null pointers and specifiers it does not know. The rows call FormatW while the
 * table is being built, and one loop then compares them.
 */
#include <gtest/gtest.h>

#include <climits>

#include "plat/text.h"

namespace {

TEST(TextFormat, Conversions) {
  // Typed, so that a wide and a narrow null reach %s and %S as string pointers; both print as
  // (null).
  const char16_t* none = nullptr;
  const char* noAnsi = nullptr;
  // In %05d the sign counts toward the width and the zeros follow it, so -42 gives -0042. In %-05d
  // left alignment beats the zero flag and pads with spaces. %5.3d first makes 007, then fills to
  // five.
  struct Case {
    std::u16string expected, actual;
  } cases[] = {
      {u"Kalle (Tryck)", plat::FormatW(u"%s %c%s%c", u"Kalle", u'(', u"Tryck", u')')},
      {u"Fax - Sida [1]\u00E5",
       plat::FormatW(u"%s - %s %c%c%s%c%c", u"Fax", u"Sida", u'[', u'1', u"", u']', u'\u00E5')},
      {u"05", plat::FormatW(u"%02d", 5)},
      {u"123", plat::FormatW(u"%02d", 123)},
      {u"-42 0", plat::FormatW(u"%d %i", -42, 0)},
      {u"-2147483648", plat::FormatW(u"%d", INT_MIN)},
      {u"-0042", plat::FormatW(u"%05d", -42)},
      {u"42   |", plat::FormatW(u"%-5d|", 42)},
      {u"42   |", plat::FormatW(u"%-05d|", 42)},
      {u"  007", plat::FormatW(u"%5.3d", 7)},
      {u"4294967295", plat::FormatW(u"%u", UINT_MAX)},
      {u"ff FF 000000AB", plat::FormatW(u"%x %X %08X", 255, 255, 0xAB)},
      {u"-1 4000000000 deadbeef", plat::FormatW(u"%ld %lu %lx", -1L, 4000000000UL, 0xDEADBEEFUL)},
      {u"   ab|ab   |abc", plat::FormatW(u"%5s|%-5s|%.3s", u"ab", u"ab", u"abcdef")},
      {u"(null) (null)", plat::FormatW(u"%s %S", none, noAnsi)},
      {u"G\u00F6teborg", plat::FormatW(u"%S", "G\xF6teborg")},
      {u"    \u00E5", plat::FormatW(u"%5c", u'\u00E5')},
      {u"100%", plat::FormatW(u"%d%%", 100)},
      {u"%q", plat::FormatW(u"%q")},
      {u"end %", plat::FormatW(u"end %")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << plat::ToUtf8(c.expected);
}

}  // namespace

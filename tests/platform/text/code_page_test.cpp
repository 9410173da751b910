/*
 * Checks conversion between UTF-16 and the ANSI code page, for whole strings, bounded buffers and
 * fixed-size fields. The code page is state of the whole process, so the fixture selects
 * windows-1252 before each of its tests and again after, and a test that needs another page
 * switches inside its body. Single-byte, double-byte and combining-mark pages are covered in turn.
 * The last test stands outside the fixture, because selecting a page first would hide the value
 * read from the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "plat/text.h"

namespace {

class TextCodePage : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running under the wrong page.
  void SetUp() override { ASSERT_TRUE(plat::SetAnsiCodePage("WINDOWS-1252")); }
  void TearDown() override { plat::SetAnsiCodePage("WINDOWS-1252"); }
};

// A base letter and its mark are joined before the page is looked up, so A and U+030A give the one
// byte C5. The literal with F3 is split in two because d is a hex digit and would otherwise be
// read as part of the escape.
TEST_F(TextCodePage, WideToAnsiComposesAndReplacesWhatTheCodePageLacks) {
  struct Case {
    std::u16string wide;
    std::string ansi;
  } cases[] = {
      {u"A\u030A", "\xC5"},
      {u"G\u00F6teborg", "G\xF6teborg"},
      {u"Go\u0308teborg", "G\xF6teborg"},
      {u"\u00C5re", "\xC5re"},
      {u"\u20AC 5", "\x80 5"},
      {u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
      {u"\u0142\u00F3d\u017A",
       "?\xF3"
       "d?"},                       // ł and ź are not in windows-1252
      {u"a\u0301\u0301", "\xE1?"},  // only one mark composes
      {u"x\U0001F600y", "x?y"},     // a surrogate pair is one character
      {u"\xD800z", "?z"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::WideToAnsi(c.wide), c.ansi) << plat::ToUtf8(c.wide);
}

// Bytes such as 0x81, which have no character in windows-1252, read as the control character of
// the same value; without that they could not be written back.
TEST_F(TextCodePage, EveryHighByteRoundTrips) {
  for (int b = 0x80; b < 0x100; ++b) {
    std::string ansi(1, static_cast<char>(b));
    std::u16string wide = plat::AnsiToWide(ansi);
    ASSERT_EQ(wide.size(), 1u) << b;
    EXPECT_EQ(plat::WideToAnsi(wide), ansi) << b;
  }
  EXPECT_EQ(plat::AnsiToWide("\x80\x81\xE5"), u"\u20AC\u0081\u00E5");
  for (int b = 0; b < 0x100; ++b) EXPECT_FALSE(plat::IsDBCSLeadByte(static_cast<unsigned char>(b))) << b;
}

TEST_F(TextCodePage, BoundedBuffersAndFields) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  // The limit of 3 cuts the text after "Göt". The fourth byte keeps its x, so no terminating null
  // is added.
  EXPECT_EQ(plat::WideToAnsi(u"G\u00F6teborg", buffer, 3), 3);
  EXPECT_EQ(std::string(buffer, 4), "G\xF6tx");

  char field[8];
  std::memset(field, 'x', sizeof field);
  // The composed text is 8 bytes long and so is the field. The last letter gives way to the
  // terminating null, leaving 7 bytes of text.
  plat::WideToAnsiField(u"Go\u0308teborg", field, sizeof field);
  EXPECT_EQ(std::string(field, sizeof field), std::string("G\xF6tebor\0", 8));
  std::memset(field, 'x', sizeof field);
  // A short text leaves no old bytes behind: 2 bytes of text are followed by 6 nulls. The explicit
  // length of 8 keeps those nulls in the expected string.
  plat::WideToAnsiField(u"\u00C5s", field, sizeof field);
  EXPECT_EQ(std::string(field, sizeof field), std::string("\xC5s\0\0\0\0\0\0", 8));

  EXPECT_EQ(plat::AnsiFieldToWide("ab\0cd", 5), u"ab");
  EXPECT_EQ(plat::AnsiFieldToWide("abcd", 2), u"ab");  // unterminated field

  char16_t wide[4] = {u'x', u'x', u'x', u'x'};
  // The length -1 means the input runs to its terminating null. The output is still held to 2
  // units, so the third keeps its x.
  EXPECT_EQ(plat::AnsiToWide("\xC5sa", -1, wide, 2), 2);
  EXPECT_EQ(std::u16string(wide, 3), u"\u00C5sx");
}

TEST_F(TextCodePage, AnotherSingleByteCodePage) {
  ASSERT_TRUE(plat::SetAnsiCodePage("WINDOWS-1250"));
  EXPECT_EQ(plat::AnsiCodePage(), "WINDOWS-1250");
  EXPECT_EQ(plat::WideToAnsi(u"\u0161c\u030C\u0142"), "\x9A\xE8\xB3");
  EXPECT_EQ(plat::AnsiToWide("\x9A\xE8\xB3"), u"\u0161\u010D\u0142");
  EXPECT_EQ(plat::WideToAnsi(u"\u00E5"), "?");  // å is not in windows-1250

  // An unknown name must be refused without disturbing the page in use.
  EXPECT_FALSE(plat::SetAnsiCodePage("NO-SUCH-CODEPAGE"));
  EXPECT_EQ(plat::AnsiCodePage(), "WINDOWS-1250");
}

TEST_F(TextCodePage, DoubleByteCodePageKeepsCharactersWhole) {
  ASSERT_TRUE(plat::SetAnsiCodePage("CP932"));
  // The bytes lie at and around the edges of the two lead ranges, 0x81 to 0x9F and 0xE0 to 0xFC.
  // Between them 0xB1 is a character of its own, a half-width katakana.
  struct LeadCase {
    unsigned char byte;
    bool lead;
  } leads[] = {{0x41, false}, {0x80, false}, {0x81, true}, {0x9F, true},
               {0xA0, false}, {0xB1, false}, {0xE0, true}, {0xFC, true}};
  for (const LeadCase& c : leads) EXPECT_EQ(plat::IsDBCSLeadByte(c.byte), c.lead) << int(c.byte);

  EXPECT_EQ(plat::WideToAnsi(u"a\u3042\u3044"), "a\x82\xA0\x82\xA2");
  char buffer[4] = {'x', 'x', 'x', 'x'};
  // The full text needs 1 + 2 + 2 = 5 bytes and there is room for 4. The last character is dropped
  // whole, so 3 is returned and the fourth byte stays untouched instead of holding half a
  // character.
  EXPECT_EQ(plat::WideToAnsi(u"a\u3042\u3044", buffer, 4), 3);
  EXPECT_EQ(std::string(buffer, 4), "a\x82\xA0x");

  EXPECT_EQ(plat::AnsiToWide("a\x82\xA0"), u"a\u3042");
  EXPECT_EQ(plat::AnsiToWide("a\x82"), u"a\uFFFD");  // lead byte cut off at the end
}

TEST_F(TextCodePage, CodePageWithCombiningMarksGivesPrecomposedText) {
  ASSERT_TRUE(plat::SetAnsiCodePage("WINDOWS-1258"));
  EXPECT_EQ(plat::AnsiToWide("A\xCC"), u"\u00C0");  // A + combining grave
}

// The setting is read once, at the first use in the process, so the check
// runs in a fresh process of its own.
TEST(TextCodePageSetting, ComesFromTheEnvironmentAtFirstUse) {
  // The threadsafe style starts the test program anew for the child, where no code page has been
  // read yet. A plain fork would inherit a page already chosen by an earlier test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Set before the child starts, since the child gets its environment from this process.
  setenv("PLOV_ANSI_CODEPAGE", "WINDOWS-1250", 1);
  // The expression runs only in the child, which reports through its exit status: 0 when both the
  // name of the page and a conversion by it are right.
  EXPECT_EXIT(std::exit(plat::AnsiCodePage() == "WINDOWS-1250" && plat::WideToAnsi(u"\u0161") == "\x9A" ? 0 : 1),
              ::testing::ExitedWithCode(0), "");
  unsetenv("PLOV_ANSI_CODEPAGE");
}

}  // namespace

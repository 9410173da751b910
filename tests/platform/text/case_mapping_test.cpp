/*
 * Checks case mapping of single UTF-16 units and of whole strings, the comparison and prefix test
 * that ignore case, and the digit test. The tests call the functions directly, need no fixture and
 * share no state, so their order does not matter. Expected values are written out in tables or in
 * the checks themselves, and the non-ASCII letters are mostly given as escapes with the character
 * in a comment beside them.
 */
#include <gtest/gtest.h>

#include "plat/text.h"

namespace {

TEST(TextCaseMapping, UpperAndLowerPairs) {
  struct Case {
    char16_t lower, upper;
  } pairs[] = {
      {u'a', u'A'},           {u'z', u'Z'},           {u'\u00E5', u'\u00C5'},                          // å
      {u'\u00E4', u'\u00C4'}, {u'\u00F6', u'\u00D6'}, {u'\u00E9', u'\u00C9'}, {u'\u00FF', u'\u0178'},  // ÿ Ÿ
      {u'\u0142', u'\u0141'}, {u'\u010D', u'\u010C'},                                                  // ł č
      {u'\u03B1', u'\u0391'}, {u'\u03C9', u'\u03A9'},                                                  // Greek
      {u'\u044F', u'\u042F'}, {u'\u0451', u'\u0401'},                                                  // Cyrillic
  };
  // Upper-casing a letter that is already upper case must change nothing. The pair ÿ and Ÿ shows
  // why a fixed distance of 0x20 is not enough: 0xFF less 0x20 is 0xDF, which is ß.
  for (const Case& c : pairs) {
    EXPECT_EQ(plat::CharUpper(c.lower), c.upper) << int(c.lower);
    EXPECT_EQ(plat::CharLower(c.upper), c.lower) << int(c.upper);
    EXPECT_EQ(plat::CharUpper(c.upper), c.upper) << int(c.upper);
  }
  // ß has no single upper-case unit in the simple mapping. × lies among the capital letters at
  // 0xD7, and adding 0x20 to it would wrongly give ÷.
  for (char16_t unchanged : {u'\u00DF', u'5', u'-', u' ', u'\u00D7', u'\xD800'}) {  // ß, ×, a lone surrogate
    EXPECT_EQ(plat::CharUpper(unchanged), unchanged) << int(unchanged);
    EXPECT_EQ(plat::CharLower(unchanged), unchanged) << int(unchanged);
  }
  EXPECT_EQ(plat::ToUpper(u"G\u00F6teborg 12"), u"G\u00D6TEBORG 12");
}

TEST(TextCaseMapping, CompareNoCaseOrdersByUpperCase) {
  struct Case {
    std::u16string a, b;
    int sign;
  } cases[] = {
      {u"abc", u"ABC", 0}, {u"\u00E5sa", u"\u00C5SA", 0},
      {u"", u"", 0},       {u"a", u"B", -1},
      {u"B", u"a", 1},     {u"ab", u"A", 1},
      {u"", u"a", -1},     {u"Zebra", u"\u00E4rlig", -1},  // Ä sorts after the ASCII letters
      {u"_x", u"ax", 1},                                   // upper-cased, 'A' sorts before '_'
  };
  for (const Case& c : cases) {
    // Only the sign of the result is promised, so it is reduced to -1, 0 or 1 before comparing.
    int result = plat::CompareNoCase(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << plat::ToUtf8(c.a) << " / " << plat::ToUtf8(c.b);
  }
  EXPECT_TRUE(plat::StartsWithNoCase(u"G\u00F6teborg", u"G\u00D6T"));
  EXPECT_TRUE(plat::StartsWithNoCase(u"abc", u""));
  // The text is shorter than the prefix, so it is no match although the characters it has all
  // agree.
  EXPECT_FALSE(plat::StartsWithNoCase(u"G\u00F6", u"G\u00F6t"));
  EXPECT_FALSE(plat::StartsWithNoCase(u"Gota", u"G\u00F6"));
}

TEST(TextCaseMapping, CharacterClasses) {
  EXPECT_TRUE(plat::IsCharDigit(u'0'));
  EXPECT_TRUE(plat::IsCharDigit(u'9'));
  EXPECT_FALSE(plat::IsCharDigit(u'a'));
}

}  // namespace

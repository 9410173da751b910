#include <gtest/gtest.h>

#include <cstring>

#include "text8.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(Text8, AsciiStrcmpiComparesAsciiLettersWithoutCase) {
  struct Case {
    const char* left;
    const char* right;
    int sign;
  };
  const Case cases[] = {
      {"Anna Berg", "ANNA BERG", 0},
      {"anna", "annb", -1},
      {"abc", "ab", 1},  // the longer text is greater
      {"", "", 0},
      {"\xE5sa", "\xC5sa", 1},  // å and Å differ: only ASCII letters fold
      {"\xE5"
       "a",
       "\xE5"
       "A",
       1},  // the byte after 0x80 or above compares exactly
      {"\xE5"
       "ab",
       "\xE5"
       "aB",
       0},               // and the one after that folds again
      {"a", "\xE5", 1},  // signed bytes: 0xE5 is negative
      {"_", "a", 1},     // letters fold to upper case
  };
  for (const Case& c : cases) EXPECT_EQ(Sign(ASCIIstrcmpi(c.left, c.right)), c.sign) << c.left << " / " << c.right;
  EXPECT_EQ(ASCIIstrcmpi("b", "a"), 1);
  EXPECT_EQ(ASCIIstrcmpi("a", "\xE5"), 'A' - static_cast<signed char>('\xE5'));
}

TEST(Text8, MyatoiAddsEveryCharacterUnchecked) {
  EXPECT_EQ(myatoi(""), 0);
  EXPECT_EQ(myatoi("0"), 0);
  EXPECT_EQ(myatoi("20"), 20);
  EXPECT_EQ(myatoi("007"), 7);
  EXPECT_EQ(myatoi("1:"), 20);  // ':' is one past '9'
}

TEST(Text8, CopiesAndLengths) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(memcpys(buffer, "abc"), 3);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(buffer[4], 'x');

  memcpyn(buffer, "ZZZZ", 0);
  memcpyn(buffer, "ZZZZ", -3);
  EXPECT_STREQ(buffer, "abc");
  memcpyn(buffer, "ZZ", 2);
  EXPECT_STREQ(buffer, "ZZc");

  EXPECT_EQ(ASCIIstrlen(""), 0);
  EXPECT_EQ(ASCIIstrlen("\xE5\xE4\xF6"), 3);
}

}  // namespace

/*
 * Runs the fax number text helpers through tables of cases: keypad digits for letters, zero
 * padding in place and bounded copying. Buffers are first filled with 'x', so that a missing
 * terminator or a write too far shows up.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fax_address.h"

namespace {

TEST(FaxAddressText, DecodeFaxNumTurnsUpperCaseLettersIntoKeypadDigits) {
  struct Case {
    const char* source;
    const char* decoded;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "22233344455566677778889999"},
      {"FAX", "329"},
      {"0046-8-PLOV", "0046-8-7568"},
      {"555abc", "555abc"},              // lower case passes unchanged
      {"*#!\"@[`\xC4", "*#!\"@[`\xC4"},  // so does everything that is not A to Z
      {"", ""},
  };
  for (const Case& c : cases) {
    // Room for the longest case, 26 letters and the terminator.
    char out[40];
    std::memset(out, 'x', sizeof out);
    DecodeFaxNum(c.source, out);
    EXPECT_STREQ(out, c.decoded) << c.source;
  }
}

TEST(FaxAddressText, PadzeroAFillsTheFrontUpToTheWidth) {
  struct Case {
    const char* text;
    int width;
    const char* padded;
  };
  const Case cases[] = {
      {"42", 4, "0042"}, {"200", 4, "0200"},  {"7", 4, "0007"},
      {"", 4, "0000"},   {"1234", 4, "1234"}, {"12345", 4, "12345"},  // long enough: unchanged
  };
  for (const Case& c : cases) {
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    std::strcpy(buffer, c.text);
    // Pads within the buffer itself, which must hold the width and a terminator: "42" of length 2
    // becomes "0042" at width 4.
    padzeroA(buffer, static_cast<int>(std::strlen(c.text)), c.width);
    EXPECT_STREQ(buffer, c.padded) << c.text;
  }
}

TEST(FaxAddressText, CopyStringAStopsBeforeTheSizeAndZeroFillsTheRest) {
  struct Case {
    const char* source;
    int size;
    // A std::string with an explicit length, since a plain literal would end at the first zero
    // byte.
    std::string bytes;
  };
  const Case cases[] = {
      {"12", 5, std::string("12\0\0\0", 5)},
      {"123456", 5, std::string("1234\0", 5)},  // at most size - 1 characters
      {"", 3, std::string(3, '\0')},
      {"12", 1, std::string(1, '\0')},
      {"12", 0, ""},  // size 0 touches nothing
  };
  for (const Case& c : cases) {
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    CopyStringA(buffer, c.source, c.size);
    EXPECT_EQ(std::string(buffer, c.bytes.size()), c.bytes) << c.source << " / " << c.size;
    // The first byte past the size must be untouched. The largest size is 5, so the index stays
    // within the 8 bytes; for size 0 this checks the very first byte.
    EXPECT_EQ(buffer[c.size], 'x') << "wrote past the size: " << c.source << " / " << c.size;
  }
}

}  // namespace

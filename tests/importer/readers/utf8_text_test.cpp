// Which files the CSV reader takes for UTF-8: a byte order mark, or bytes
// above ASCII that are all well formed, i.e. exactly the texts that come back
// unchanged through UTF-16.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "plat/text.h"
#include "readers/csv_text.h"

namespace {

struct Case {
  const char* what;
  std::string bytes;
  bool utf8;
};

TEST(Utf8Text, WellFormedSequencesOnlyAndTheRoundTripAgrees) {
  const Case cases[] = {
      {"ASCII alone", "Namn,Fax\nAnna,08-123\n", false},
      {"empty", "", false},
      {"byte order mark", "\xEF\xBB\xBFNamn", true},
      {"two-byte letters",
       "\xC3\x85sa \xC3\x96"
       "berg",
       true},
      {"three and four bytes", "\xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"highest code point", "\xF4\x8F\xBF\xBF", true},
      {"Latin-1 letter", "\xC5sa", false},
      {"lone continuation", "a\x80", false},
      {"overlong two bytes", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x9F\xBF", false},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"lead F5", "\xF5\x80\x80\x80", false},
      {"cut at the end", "\xE2\x82", false},
      {"cut by ASCII",
       "\xE2\x82"
       "a",
       false},
      {"fault after a good letter", "\xC3\xA5\xFF", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsUtf8Text(c.bytes), c.utf8) << c.what;
    const bool high = std::any_of(c.bytes.begin(), c.bytes.end(), [](char b) { return (b & 0x80) != 0; });
    if (!c.bytes.starts_with("\xEF\xBB\xBF")) {
      EXPECT_EQ(IsUtf8Text(c.bytes), high && plat::ToUtf8(plat::FromUtf8(c.bytes)) == c.bytes) << c.what;
    }
  }
}

}  // namespace

/*
 * Checks the text rules for recipients: which speed dial codes are accepted, how numbers are
 * padded and spaces trimmed, and how a display line is put together. CheckSpeedDial depends on the
 * global speedDialMax and rewrites its argument, so each case sets the limit and passes a fresh
 * buffer.
 */
#include <gtest/gtest.h>

#include "dialog_support/recipient_rules.h"
#include "plat/text.h"

namespace {

struct SpeedDialCase {
  const char16_t* typed;
  int max;
  int result;
  const char16_t* normalised;  // for valid codes
};

TEST(RecipientRules, CheckSpeedDial) {
  // A wildcard code is measured against the limit too: with 200, "20*" passes and "21*" does not,
  // while 999 lets "99*" through. "00*" is valid although "000" is out of range.
  const SpeedDialCase cases[] = {
      {u"5", 200, SpeedDialValid, u"005"},
      {u"42", 200, SpeedDialValid, u"042"},
      {u"200", 200, SpeedDialValid, u"200"},
      {u"0", 200, SpeedDialOutOfRange, nullptr},
      {u"00", 200, SpeedDialOutOfRange, nullptr},
      {u"000", 200, SpeedDialOutOfRange, nullptr},
      {u"201", 200, SpeedDialOutOfRange, nullptr},
      {u"201", 999, SpeedDialValid, u"201"},
      {u"20*", 200, SpeedDialValid, u"20*"},
      {u"21*", 200, SpeedDialOutOfRange, nullptr},
      {u"99*", 200, SpeedDialOutOfRange, nullptr},
      {u"99*", 999, SpeedDialValid, u"99*"},
      {u"00*", 200, SpeedDialValid, u"00*"},
      {u"***", 200, SpeedDialValid, u"***"},
      {u"*12", 200, SpeedDialMisplacedWildcard, nullptr},
      {u"1*2", 200, SpeedDialMisplacedWildcard, nullptr},
      {u"1**", 200, SpeedDialMisplacedWildcard, nullptr},
      {u"**1", 200, SpeedDialMisplacedWildcard, nullptr},
      {u"*", 200, SpeedDialMisplacedWildcard, nullptr},
      {u"1*", 200, SpeedDialMisplacedWildcard, nullptr},
      {u"*1", 200, SpeedDialMisplacedWildcard, nullptr},
  };
  for (const SpeedDialCase& c : cases) {
    speedDialMax = c.max;
    // The code is normalised in place, "5" becoming "005", so it needs a writable buffer with room
    // for three characters and the terminator.
    char16_t code[4] = {};
    plat::WStrCopy(code, c.typed, 4);
    EXPECT_EQ(CheckSpeedDial(code), c.result) << plat::ToUtf8(c.typed) << " max " << c.max;
    if (c.normalised) {
      EXPECT_EQ(std::u16string(code), c.normalised);
    }
  }
  // The limit is global and would otherwise stay at the last case's value for later tests.
  speedDialMax = 200;
}

TEST(RecipientRules, PadTrimAndDisplayLine) {
  char16_t text[8] = u"7";
  // The arguments are the present length and the wanted width. A text already wider than asked, as
  // in the second call, is neither padded nor cut.
  padzeroW(text, 1, 3);
  EXPECT_EQ(std::u16string(text), u"007");
  padzeroW(text, 3, 2);
  EXPECT_EQ(std::u16string(text), u"007");

  char16_t spaced[16] = u"  Anna Berg  ";
  TrimSpaces(spaced);
  EXPECT_EQ(std::u16string(spaced), u"Anna Berg");
  char16_t blanks[4] = u"   ";
  TrimSpaces(blanks);
  EXPECT_EQ(std::u16string(blanks), u"");

  EXPECT_EQ(FormatRecipientLine(u"Anna Berg", u"555", false), u"Anna Berg <555>");
  EXPECT_EQ(FormatRecipientLine(u"Kontoret", u"005", true), u"Kontoret <'005'>");
  EXPECT_EQ(FormatRecipientLine(u"", u"123", false), u" <123>");
}

}  // namespace

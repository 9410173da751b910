/*
 * Checks and formats recipient text, mostly in place in the caller's buffer. CheckSpeedDial calls
 * padzeroW to bring a short code to three digits, so a successful check can also change the code
 * the caller holds.
 */
#include "dialog_support/recipient_rules.h"

#include "plat/text.h"

int speedDialMax = 200;

int CheckSpeedDial(char16_t* code) {
  const int length = static_cast<int>(plat::WStrLen(code));
  if (length == 3 && code[0] == u'*') {
    if (code[1] != u'*' || code[2] != u'*') return SpeedDialMisplacedWildcard;
    return SpeedDialValid;
  }
  if (length == 3) {
    if (code[1] == u'*') return SpeedDialMisplacedWildcard;
  } else {
    for (int i = 0; i < length; ++i)
      if (code[i] == u'*') return SpeedDialMisplacedWildcard;
    // "7" becomes "007", so the buffer needs room for four characters; an empty code becomes "000"
    // and is refused below as out of range.
    padzeroW(code, length, 3);
  }
  // A trailing wildcard counts as 0: "20*" stands for 200 to 209.
  int value = 0;
  for (int i = 0; i < 3 && code[i]; ++i) value = value * 10 + (code[i] == u'*' ? 0 : code[i] - u'0');
  const bool wildcard = code[2] == u'*';
  // "00*" gives 0 and passes, as it still covers 1 to 9.
  if (value > speedDialMax || (!wildcard && value < 1)) return SpeedDialOutOfRange;
  return SpeedDialValid;
}

void padzeroW(char16_t* text, int length, int width) {
  if (length >= width) return;
  const int shift = width - length;
  // Runs from the end because the text moves right over itself.
  for (int i = length - 1; i >= 0; --i) text[i + shift] = text[i];
  for (int i = 0; i < shift; ++i) text[i] = u'0';
  text[width] = 0;
}

void TrimSpaces(char16_t* text) {
  const int length = static_cast<int>(plat::WStrLen(text));
  int start = 0;
  while (start < length && text[start] == u' ') ++start;
  int end = length;
  while (end > start && text[end - 1] == u' ') --end;
  // Text of blanks only leaves start equal to end and becomes empty.
  for (int i = start; i < end; ++i) text[i - start] = text[i];
  text[end - start] = 0;
}

std::u16string FormatRecipientLine(std::u16string_view name, std::u16string_view faxNumber, bool isSpeedDial) {
  const std::u16string n(name), f(faxNumber);
  if (isSpeedDial) return plat::FormatW(u"%s %c%c%s%c%c", n.c_str(), u'<', u'\'', f.c_str(), u'\'', u'>');
  return plat::FormatW(u"%s %c%s%c", n.c_str(), u'<', f.c_str(), u'>');
}

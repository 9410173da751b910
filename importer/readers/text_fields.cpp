#include "readers/text_fields.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "plat/text.h"
#include "recipient_field_rules.h"
#include "records/reader_results.h"

namespace {

// Ends the quoted field that starts at `field` (after its opening mark) and
// returns the closing mark it ends at, or null when there is none. Pairs of
// quotation marks inside become one; the field is rewritten in place, never
// ahead of what has been read.
char* CutQuotedField(char* field) {
  char* mark = std::strchr(field, '"');
  if (!mark) return nullptr;
  char* write = mark;
  while (mark[1] == '"') {
    char* further = std::strchr(mark + 2, '"');
    if (!further) break;
    const std::size_t length = static_cast<std::size_t>(further - (mark + 1));
    std::memmove(write, mark + 1, length);
    write += length;
    mark = further;
  }
  *write = '\0';
  return mark;
}

constexpr std::uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u;

// Whether some byte of word is b.
bool HasByte(std::uint64_t word, unsigned char b) {
  const std::uint64_t x = word ^ (Ones * b);
  return ((x - Ones) & ~x & Highs) != 0;
}

// Whether test holds for every eight bytes of text, the last ones in a word
// that overlaps the one before (or filled up with pad).
template <class Test>
bool EveryWord(const char* text, std::size_t length, char pad, Test test) {
  std::uint64_t word = Ones * static_cast<unsigned char>(pad);
  if (length < 8) {
    std::memcpy(&word, text, length);
    return test(word);
  }
  for (std::size_t at = 0; at + 8 <= length; at += 8) {
    std::memcpy(&word, text + at, 8);
    if (!test(word)) return false;
  }
  std::memcpy(&word, text + length - 8, 8);
  return test(word);
}

// Whether no byte is a square bracket: then no byte changes, whatever the
// double-byte characters among them.
bool HasNoBracket(const char* text, std::size_t length) {
  return EveryWord(text, length, ' ', [](std::uint64_t word) { return !HasByte(word, '[') && !HasByte(word, ']'); });
}

// Whether every byte stays as it is in a fax number: ASCII from '!' to '`'
// but the comma and the square brackets.
bool KeepsEveryByte(const char* text, std::size_t length) {
  return EveryWord(text, length, '0', [](std::uint64_t word) {
    if ((word & Highs) != 0) return false;
    const bool fromBang = ((word + Ones * 0x5F) & Highs) == Highs;  // no carry: every byte is below 0x80
    const bool belowLower = ((word + Ones * 0x1F) & Highs) == 0;
    return fromBang && belowLower && !HasByte(word, ',') && !HasByte(word, '[') && !HasByte(word, ']');
  });
}

}  // namespace

int SplitFields(char* fields[MaxLineFields], char separator) { return SplitFieldsFrom(fields, 0, separator).count; }

FieldSplit SplitFieldsFrom(char* fields[MaxLineFields], int first, char separator, int wanted) {
  char* start = fields[first];
  if (first == 0 && *start == '\0') return {0, 0};
  for (int i = first;; ++i) {
    fields[i] = start;
    if (i == MaxLineFields - 1) return {MaxLineFields, 0};
    // The rest is not looked at: no field of it can open a quotation.
    if (i == wanted && !std::strchr(start, '"')) return {wanted + 1, 0};
    char* searchFrom = start;
    if (*start == '"') {
      fields[i] = start + 1;
      char* closing = CutQuotedField(start + 1);
      if (!closing) {
        fields[i] = start;
        return {ReaderInvalidCsv, i};
      }
      searchFrom = closing + 1;
    }
    char* comma = std::strchr(searchFrom, separator);
    if (!comma) return {i + 1, 0};
    *comma = '\0';
    start = comma + 1;
  }
}

int CleanFaxNumber(char* number) {
  // What each byte becomes in a number, 0 for dropped.
  static constexpr auto Kept = [] {
    std::array<char, 256> kept{};
    for (int b = 0; b < 256; ++b) {
      const int c = b >= 'a' && b <= 'z' ? b - 'a' + 'A' : b;
      if (!(c <= 0x20 || c > 'z' || c == ',' || c == '[' || c == ']')) kept[b] = static_cast<char>(c);
    }
    return kept;
  }();
  const std::size_t length = std::strlen(number);
  if (KeepsEveryByte(number, length)) return static_cast<int>(length);
  char* write = number;
  for (const char* read = number; *read; ++read)
    if (const char c = Kept[static_cast<unsigned char>(*read)]) *write++ = c;
  *write = '\0';
  return static_cast<int>(write - number);
}

int CleanContactFaxNumber(char* number) {
  const int length = CleanFaxNumber(number);
  const std::string_view text(number, static_cast<std::size_t>(length));
  if (std::any_of(text.begin(), text.end(), field_rules::IsDigit) &&
      std::all_of(text.begin(), text.end(), field_rules::IsFaxNumberCharacter))
    return length;
  number[0] = '\0';
  return 0;
}

void ReplaceBrackets(char* name) { ReplaceBrackets(name, std::strlen(name)); }

void ReplaceBrackets(char* name, std::size_t length) {
  if (HasNoBracket(name, length)) return;
  char* const end = name + length;
  for (char* p = name; p < end; ++p) {
    // Lead bytes lie above ASCII in every code page.
    if ((*p & 0x80) != 0 && plat::IsDBCSLeadByte(static_cast<unsigned char>(*p))) {
      if (p + 1 == end) return;
      ++p;
    } else if (*p == '[') {
      *p = '(';
    } else if (*p == ']') {
      *p = ')';
    }
  }
}

std::size_t TrimBlanks(char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') --length;
  text[length] = '\0';
  std::size_t lead = 0;
  while (text[lead] == ' ') ++lead;
  if (lead > 0) std::memmove(text, text + lead, length - lead + 1);
  return length - lead;
}

void CopyCut(char* field, std::size_t fieldBytes, const char* text, std::size_t maxChars) {
  std::memset(field, 0, fieldBytes);
  const std::size_t length = strnlen(text, maxChars);
  std::memcpy(field, text, length);
}

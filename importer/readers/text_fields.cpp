#include "readers/text_fields.h"

#include <array>
#include <cstring>

#include "plat/text.h"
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

}  // namespace

int SplitFields(char* fields[MaxLineFields], char separator) {
  char* start = fields[0];
  if (*start == '\0') return 0;
  for (int i = 0;; ++i) {
    fields[i] = start;
    if (i == MaxLineFields - 1) return MaxLineFields;
    char* searchFrom = start;
    if (*start == '"') {
      fields[i] = start + 1;
      char* closing = CutQuotedField(start + 1);
      if (!closing) return ReaderInvalidCsv;
      searchFrom = closing + 1;
    }
    char* comma = std::strchr(searchFrom, separator);
    if (!comma) return i + 1;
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
  char* write = number;
  for (const char* read = number; *read; ++read)
    if (const char c = Kept[static_cast<unsigned char>(*read)]) *write++ = c;
  *write = '\0';
  return static_cast<int>(write - number);
}

void ReplaceBrackets(char* name) {
  // ASCII other than the brackets and the end, passed over in one test each.
  static constexpr auto Plain = [] {
    std::array<bool, 256> plain{};
    for (int b = 1; b < 0x80; ++b) plain[b] = b != '[' && b != ']';
    return plain;
  }();
  for (char* p = name; *p; ++p) {
    while (Plain[static_cast<unsigned char>(*p)]) ++p;
    if (*p == '\0') return;
    // Lead bytes lie above ASCII in every code page.
    if ((*p & 0x80) != 0 && plat::IsDBCSLeadByte(static_cast<unsigned char>(*p))) {
      if (p[1] == '\0') return;
      ++p;
    } else if (*p == '[') {
      *p = '(';
    } else if (*p == ']') {
      *p = ')';
    }
  }
}

void TrimBlanks(char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') --length;
  text[length] = '\0';
  std::size_t lead = 0;
  while (text[lead] == ' ') ++lead;
  if (lead > 0) std::memmove(text, text + lead, length - lead + 1);
}

void CopyCut(char* field, std::size_t fieldBytes, const char* text, std::size_t maxChars) {
  std::memset(field, 0, fieldBytes);
  const std::size_t length = strnlen(text, maxChars);
  std::memcpy(field, text, length);
}

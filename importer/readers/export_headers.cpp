/*
 * Turns a header row into column numbers for the name and the fax fields, filling only what the
 * caller has not set. Each header is first reduced to a comparable key, and names and value/type
 * pairs are then looked up among those keys. A paired column is taken whatever its header is
 * about, since only the type or label text on a data line, tested by SaysFax, can tell whether it
 * holds a fax number.
 */
#include "readers/export_headers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "plat/text.h"

namespace {

// Headers in upper case, English and Swedish as the programs write them.
constexpr std::array<std::u16string_view, 4> DisplayNames = {u"DISPLAY NAME", u"VISNINGSNAMN", u"NAME", u"NAMN"};
constexpr std::array<std::u16string_view, 3> FirstNames = {u"FIRST NAME", u"FÖRNAMN", u"GIVEN NAME"};
constexpr std::array<std::u16string_view, 3> MiddleNames = {u"MIDDLE NAME", u"MELLANNAMN", u"ADDITIONAL NAME"};
constexpr std::array<std::u16string_view, 4> LastNames = {u"LAST NAME", u"EFTERNAMN", u"FAMILY NAME", u"SURNAME"};
// A value column "Phone 2 - Value" is paired with "Phone 2 - Type" (older
// exports) or "Phone 2 - Label".
constexpr std::u16string_view ValueSuffix = u" - VALUE";
constexpr std::array<std::u16string_view, 2> KindSuffixes = {u" - TYPE", u" - LABEL"};

// Widening comes before the upper-casing so that letters outside ASCII match too: "Förnamn "
// becomes "FÖRNAMN". Only spaces are stripped, not tabs.
std::u16string Key(const char* field) {
  std::u16string key = plat::ToUpper(plat::AnsiToWide(field));
  const auto blank = [](char16_t c) { return c == u' '; };
  while (!key.empty() && blank(key.back())) key.pop_back();
  key.erase(key.begin(), std::find_if_not(key.begin(), key.end(), blank));
  return key;
}

template <std::size_t N>
int FindColumn(const std::vector<std::u16string>& keys, const std::array<std::u16string_view, N>& names) {
  // The leftmost matching column wins, not the first name in the list: "NAME,DISPLAY NAME" gives
  // 0. Whole keys are compared, so "FIRST NAME" is no match for "NAME".
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (std::find(names.begin(), names.end(), keys[i]) != names.end()) return static_cast<int>(i);
  return -1;
}

bool EndsWith(std::u16string_view text, std::u16string_view suffix) {
  return text.size() > suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The type or label column of a value column, or -1.
int KindColumn(const std::vector<std::u16string>& keys, std::u16string_view value) {
  if (!EndsWith(value, ValueSuffix)) return -1;
  const std::u16string_view prefix = value.substr(0, value.size() - ValueSuffix.size());
  // "PHONE 2 - VALUE" leaves "PHONE 2", then looks for "PHONE 2 - TYPE"; a type column is
  // preferred even when a label column stands before it.
  for (const std::u16string_view suffix : KindSuffixes) {
    const auto kind = std::find(keys.begin(), keys.end(), std::u16string(prefix) + std::u16string(suffix));
    if (kind != keys.end()) return static_cast<int>(kind - keys.begin());
  }
  return -1;
}

}  // namespace

bool SaysFax(const char* field) {
  // Setting bit 0x20 folds ASCII case. At the end of the text the zero fails the comparison, so
  // the later characters are not read.
  for (const char* p = field; *p; ++p)
    if ((p[0] | 0x20) == 'f' && (p[1] | 0x20) == 'a' && (p[2] | 0x20) == 'x') return true;
  return false;
}

void RecogniseExportHeader(char* const* fields, int count, CsvColumns& columns) {
  std::vector<std::u16string> keys;
  for (int i = 0; i < count; ++i) keys.push_back(Key(fields[i]));
  bool recognised = false;
  if (columns.name < 0) {
    columns.name = FindColumn(keys, DisplayNames);
    // The parts are stored in the order first, middle, last, wherever their columns stand, and
    // also when a display-name column was found.
    for (const int part : {FindColumn(keys, FirstNames), FindColumn(keys, MiddleNames), FindColumn(keys, LastNames)})
      if (part >= 0) columns.nameParts.push_back(part);
    recognised = columns.name >= 0 || !columns.nameParts.empty();
  }
  if (columns.fax.empty()) {
    for (int i = 0; i < count; ++i)
      if (const int kind = KindColumn(keys, keys[static_cast<std::size_t>(i)]); kind >= 0)
        columns.fax.push_back({i, kind});
    recognised = recognised || !columns.fax.empty();
  }
  // An export has several fax columns of which a contact fills few.
  columns.usableOnly = recognised;
}

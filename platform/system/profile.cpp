// Profile values: [section] and key=value lines of WIN.INI in the Windows
// directory, read again at every call.
#include <climits>
#include <fstream>

#include "plat/system.h"
#include "plat/text.h"

namespace plat {
namespace {

std::string_view Trim(std::string_view s) {
  std::size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The first value of the key in the section, as Windows reads a profile.
std::optional<std::u16string> FindValue(std::u16string_view section, std::u16string_view key) {
  std::ifstream in(ToUtf8(GetWindowsDirectory() + u"/WIN.INI"), std::ios::binary);
  const std::u16string wantedSection = ToUpper(section);
  const std::u16string wantedKey = ToUpper(key);
  bool inSection = false;
  bool firstLine = true;
  std::string line;
  while (std::getline(in, line)) {
    std::string_view text = Trim(line);
    if (firstLine && text.substr(0, 3) == "\xEF\xBB\xBF") text = Trim(text.substr(3));
    firstLine = false;
    if (text.empty() || text[0] == ';') continue;
    if (text[0] == '[') {
      inSection = text.back() == ']' && ToUpper(FromUtf8(Trim(text.substr(1, text.size() - 2)))) == wantedSection;
      continue;
    }
    std::size_t equals = text.find('=');
    if (!inSection || equals == std::string_view::npos) continue;
    if (ToUpper(FromUtf8(Trim(text.substr(0, equals)))) == wantedKey) {
      return FromUtf8(Trim(text.substr(equals + 1)));
    }
  }
  return std::nullopt;
}

}  // namespace

int GetProfileInt(std::u16string_view section, std::u16string_view key, int defaultValue) {
  std::optional<std::u16string> value = FindValue(section, key);
  if (!value) return defaultValue;
  std::size_t pos = 0;
  bool negative = !value->empty() && (*value)[0] == u'-';
  if (negative) ++pos;
  if (pos >= value->size() || (*value)[pos] < u'0' || (*value)[pos] > u'9') return defaultValue;
  // Digits past the range of int stop at its limit instead of wrapping.
  long long number = 0;
  for (; pos < value->size() && (*value)[pos] >= u'0' && (*value)[pos] <= u'9'; ++pos) {
    number = number * 10 + ((*value)[pos] - u'0');
    if (number > static_cast<long long>(INT_MAX) + 1) break;
  }
  if (negative) number = -number;
  if (number > INT_MAX) return INT_MAX;
  if (number < INT_MIN) return INT_MIN;
  return static_cast<int>(number);
}

}  // namespace plat

// The read-only registry: the REGEDIT4 text "registry.reg" in the Windows
// directory, read again at every call so that it is always current.
#include <fstream>

#include "plat/system.h"
#include "plat/text.h"

namespace plat {
namespace {

struct RegistryValue {
  bool isDword = false;
  std::u16string text;
};

std::string_view Trim(std::string_view s) {
  std::size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool SameName(std::string_view fileName, std::u16string_view wantedUpper) {
  return ToUpper(FromUtf8(fileName)) == wantedUpper;
}

std::u16string KeyWithoutTrailingSeparator(std::u16string_view key) {
  while (!key.empty() && key.back() == u'\\') key.remove_suffix(1);
  return std::u16string(key);
}

// A quoted text at pos with the escapes \\ and \"; pos ends after the quote.
std::optional<std::string> Quoted(std::string_view line, std::size_t& pos) {
  if (pos >= line.size() || line[pos] != '"') return std::nullopt;
  std::string text;
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      ++pos;
      return text;
    }
    if (c == '\\') {
      if (++pos >= line.size() || (line[pos] != '\\' && line[pos] != '"')) return std::nullopt;
      c = line[pos];
    }
    text += c;
  }
  return std::nullopt;
}

// dword: and one to eight hexadecimal digits. Only strings are read, but a
// well-formed dword still stands for its value name.
bool IsDwordData(std::string_view data) {
  constexpr std::string_view prefix = "dword:";
  if (data.size() <= prefix.size() || data.size() > prefix.size() + 8 || data.substr(0, prefix.size()) != prefix) {
    return false;
  }
  return data.substr(prefix.size()).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

// One value line: @=data or "Name"=data. Nullopt when malformed.
std::optional<std::pair<std::string, RegistryValue>> ValueLine(std::string_view line) {
  std::size_t pos = 0;
  std::string name;
  if (line[0] == '@') {
    pos = 1;
  } else if (std::optional<std::string> text = Quoted(line, pos)) {
    name = *text;
  } else {
    return std::nullopt;
  }
  if (pos >= line.size() || line[pos] != '=') return std::nullopt;
  ++pos;
  RegistryValue value;
  if (std::optional<std::string> text = Quoted(line, pos)) {
    if (pos != line.size()) return std::nullopt;
    value.text = FromUtf8(*text);
  } else if (IsDwordData(line.substr(pos))) {
    value.isDword = true;
  } else {
    return std::nullopt;
  }
  return std::make_pair(std::move(name), std::move(value));
}

std::optional<RegistryValue> FindValue(std::u16string_view keyPath, std::u16string_view valueName) {
  std::ifstream in(ToUtf8(GetWindowsDirectory() + u"/registry.reg"), std::ios::binary);
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  std::string_view header = Trim(line);
  if (header.substr(0, 3) == "\xEF\xBB\xBF") header.remove_prefix(3);
  if (header != "REGEDIT4") return std::nullopt;

  const std::u16string wantedKey = ToUpper(KeyWithoutTrailingSeparator(keyPath));
  const std::u16string wantedName = ToUpper(valueName);
  bool inKey = false;
  std::optional<RegistryValue> found;
  while (std::getline(in, line)) {
    std::string_view text = Trim(line);
    if (text.empty() || text[0] == ';') continue;
    if (text[0] == '[') {
      inKey = text.back() == ']' &&
              ToUpper(KeyWithoutTrailingSeparator(FromUtf8(text.substr(1, text.size() - 2)))) == wantedKey;
      continue;
    }
    if (!inKey) continue;
    // A later line for the same value wins, as when the file is imported.
    if (auto value = ValueLine(text); value && SameName(value->first, wantedName)) {
      found = std::move(value->second);
    }
  }
  return found;
}

}  // namespace

std::optional<std::u16string> ReadRegistryString(std::u16string_view keyPath, std::u16string_view valueName) {
  std::optional<RegistryValue> value = FindValue(keyPath, valueName);
  if (!value || value->isDword) return std::nullopt;
  return value->text;
}

}  // namespace plat

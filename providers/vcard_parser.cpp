/*
 * Turns the raw bytes of a vCard file into cards, in stages that build on each other. ParseVcards
 * has PhysicalLines cut the bytes and LogicalLines join what was folded, then counts BEGIN and END
 * lines to learn which card a line belongs to. ParseLine cuts a line at its first unquoted colon
 * and parses the parameters before the value, because DecodeValue needs them. UnescapeText and
 * SplitComponents work on decoded values afterwards, and no state is kept between calls.
 */
#include "vcard_parser.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "plat/text.h"

namespace {

std::string Upper(std::string_view text) {
  std::string out(text);
  // Without the cast, a byte above 0x7F would reach std::toupper as a negative number where char
  // is signed, which is undefined.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool EqualNoCase(std::string_view a, std::string_view b) { return Upper(a) == Upper(b); }

// The position of the first `c` outside double quotes, or npos.
std::size_t FindUnquoted(std::string_view text, char c, std::size_t from = 0) {
  bool quoted = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '"')
      quoted = !quoted;
    else if (text[i] == c && !quoted)
      return i;
  }
  return std::string_view::npos;
}

// Gives at least one part, even for an empty text, so ParseLine may take front(); "a;;b" gives
// "a", "" and "b". Each search may start with quotes closed, since a separator is found only
// outside them.
std::vector<std::string_view> SplitUnquoted(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = FindUnquoted(text, separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string Unquote(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return std::string(text);
}

bool IsUtf8(std::string_view bytes) { return plat::ToUtf8(plat::FromUtf8(bytes)) == bytes; }

std::optional<std::string> ConvertToUtf8(std::string_view bytes, const std::string& charset) {
  iconv_t converter = iconv_open("UTF-8", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(bytes), out(bytes.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  const std::size_t done = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) return std::nullopt;
  // iconv has lowered outLeft by what it wrote: 3 bytes in make a buffer of 16, and 12 left over
  // mean 4 bytes of text.
  out.resize(out.size() - outLeft);
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string DecodeQuotedPrintable(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "=C5" becomes the byte 12 * 16 + 5 = 197; an '=' without two hex digits after it is kept as
    // it stands.
    if (text[i] == '=' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

VcardParam ParseParam(std::string_view text) {
  VcardParam param;
  const std::size_t equals = FindUnquoted(text, '=');
  if (equals == std::string_view::npos) {
    // 2.1 writes the value alone: TEL;WORK;FAX, or an encoding.
    const std::string value = Upper(text);
    param.name =
        value == "QUOTED-PRINTABLE" || value == "BASE64" || value == "8BIT" || value == "7BIT" ? "ENCODING" : "TYPE";
    param.values.push_back(std::string(text));
    return param;
  }
  param.name = Upper(text.substr(0, equals));
  // TYPE=work,fax gives two values, but TYPE="work,fax" gives the single value work,fax, which
  // HasType splits later.
  for (std::string_view value : SplitUnquoted(text.substr(equals + 1), ',')) param.values.push_back(Unquote(value));
  return param;
}

// The value of a property as UTF-8: quoted-printable decoded, then the
// CHARSET the card names; text that is not UTF-8 without one is taken to be
// in the ANSI code page, as the writers of 2.1 cards on Windows leave it.
std::string DecodeValue(const VcardProperty& property, std::string_view raw) {
  std::string bytes(raw);
  // Quoted-printable goes first because CHARSET describes the decoded bytes: under ISO-8859-1,
  // "=C5" becomes the byte C5 and then the UTF-8 bytes C3 85.
  for (const std::string& encoding : property.Param("ENCODING")) {
    if (EqualNoCase(encoding, "QUOTED-PRINTABLE")) bytes = DecodeQuotedPrintable(bytes);
    if (EqualNoCase(encoding, "BASE64") || EqualNoCase(encoding, "B")) return std::string();  // pictures, keys
  }
  const std::vector<std::string> charset = property.Param("CHARSET");
  // An unknown charset name or bytes invalid in it give no result, and the value falls through to
  // the tests below.
  if (!charset.empty())
    if (std::optional<std::string> converted = ConvertToUtf8(bytes, charset.front())) return *converted;
  if (IsUtf8(bytes)) return bytes;
  return plat::ToUtf8(plat::AnsiToWide(bytes));
}

std::optional<VcardProperty> ParseLine(std::string_view line) {
  // A colon inside quotes does not end the head: TEL;X="a:b":123 has the value 123.
  const std::size_t colon = FindUnquoted(line, ':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::vector<std::string_view> head = SplitUnquoted(line.substr(0, colon), ';');
  VcardProperty property;
  std::string_view name = head.front();
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(dot + 1);
  property.name = Upper(name);
  for (std::size_t i = 1; i < head.size(); ++i)
    if (!head[i].empty()) property.params.push_back(ParseParam(head[i]));
  property.value = DecodeValue(property, line.substr(colon + 1));
  return property;
}

// Only the part before the colon is searched, so the same words inside a value do not count.
bool IsQuotedPrintable(std::string_view line) {
  const std::size_t colon = FindUnquoted(line, ':');
  return Upper(line.substr(0, colon)).find("QUOTED-PRINTABLE") != std::string::npos;
}

// The physical lines: a line ends at a line feed, a carriage return or any
// run of carriage returns before a line feed (CR CR LF as some phones write
// it is one line end, not two).
std::vector<std::string_view> PhysicalLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(bytes.substr(start));
      return lines;
    }
    lines.push_back(bytes.substr(start, end - start));
    // In "a\r\r\nb" the break is found at 1, the first byte that is no carriage return is the line
    // feed at 3, and the next line starts at 4.
    start = bytes.find_first_not_of('\r', end);
    if (start == std::string_view::npos) return lines;
    if (bytes[start] == '\n') ++start;
  }
}

// Physical lines joined into logical ones: a line that starts with a blank or
// a tab continues the one before, and so does the line after a
// quoted-printable line that ends in a soft break ('=').
std::vector<std::string> LogicalLines(std::string_view bytes) {
  std::vector<std::string> lines;
  bool softBreak = false;
  for (const std::string_view line : PhysicalLines(bytes)) {
    // Tested before the fold, so that a line after a soft break is added whole, with any leading
    // blank kept as part of the value.
    if (softBreak) {
      lines.back() += line;
    } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t') && !lines.empty()) {
      lines.back() += line.substr(1);
    } else if (!line.empty()) {
      lines.emplace_back(line);
    } else {
      continue;
    }
    // The joined line is tested, not the piece just read, because only its start holds the
    // parameters; a value can so run over several soft breaks. Dropping the '=' makes "ab=" and
    // "cd" into "abcd".
    softBreak = !lines.back().empty() && lines.back().back() == '=' && IsQuotedPrintable(lines.back());
    if (softBreak) lines.back().pop_back();
  }
  return lines;
}

// BEGIN:VCARD or END:VCARD, with or without a group: home.begin:vcard.
bool IsCardBoundary(const std::string& line, std::string_view boundary) {
  const std::size_t colon = line.find(':');
  if (colon == std::string::npos || Upper(std::string_view(line).substr(colon + 1)) != "VCARD") return false;
  std::string_view name = std::string_view(line).substr(0, colon);
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
  return Upper(name) == boundary;
}

}  // namespace

// Gathers values over all parameters of the name: TEL;WORK;FAX holds two TYPE parameters and gives
// "WORK" and "FAX". The name must be passed in upper case, as it is stored.
std::vector<std::string> VcardProperty::Param(std::string_view paramName) const {
  std::vector<std::string> values;
  for (const VcardParam& param : params)
    if (param.name == paramName) values.insert(values.end(), param.values.begin(), param.values.end());
  return values;
}

// The type must be passed in lower case, since only the card's side is converted.
bool VcardProperty::HasType(std::string_view type) const {
  // 4.0 writers quote a list: TYPE="work,fax".
  for (const std::string& value : Param("TYPE"))
    for (std::string_view part : SplitUnquoted(value, ','))
      if (Lower(part) == type) return true;
  return false;
}

// The pointer leads into properties, so it lasts only until that vector changes or goes away.
const VcardProperty* Vcard::Find(std::string_view name) const {
  for (const VcardProperty& property : properties)
    if (property.name == name) return &property;
  return nullptr;
}

std::vector<Vcard> ParseVcards(std::string_view bytes) {
  // A byte order mark left in place would become part of the first line's name, and a BEGIN there
  // would not be recognised.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<Vcard> cards;
  int depth = 0;
  for (const std::string& line : LogicalLines(bytes)) {
    if (IsCardBoundary(line, "BEGIN")) {
      // Only a BEGIN at depth 0 adds a card. A nested one raises the depth to 2, and its lines are
      // dropped below until its END brings the depth back to 1.
      if (depth++ == 0) cards.emplace_back();
      continue;
    }
    if (IsCardBoundary(line, "END")) {
      // Without the floor, a stray END would leave the depth at -1, and the next BEGIN would add
      // no card.
      depth = std::max(depth - 1, 0);
      continue;
    }
    if (depth != 1) continue;
    // At depth 1 a card has been added, so back() exists. The text also takes lines in which
    // ParseLine finds no property.
    cards.back().text += line + "\n";
    if (std::optional<VcardProperty> property = ParseLine(line)) cards.back().properties.push_back(*property);
  }
  return cards;
}

std::string UnescapeText(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out.push_back(value[i]);
      continue;
    }
    const char next = value[++i];
    out.push_back(next == 'n' || next == 'N' ? '\n' : next);
  }
  return out;
}

// Splits before it unescapes, since afterwards an escaped separator would look like a real one:
// "a\;b;c" gives "a;b" and "c". An empty value gives one empty component.
std::vector<std::string> SplitComponents(std::string_view value, char separator) {
  std::vector<std::string> components;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= value.size(); ++i) {
    if (i < value.size() && value[i] == '\\') {
      ++i;
      continue;
    }
    if (i == value.size() || value[i] == separator) {
      components.push_back(UnescapeText(value.substr(start, i - start)));
      start = i + 1;
    }
  }
  return components;
}

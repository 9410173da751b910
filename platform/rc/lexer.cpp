// Tokens of a resource script.
#include "lexer.h"

#include <cctype>

#include "script.h"

namespace plovrc {
namespace {

// Turns the bytes of a script into tokens on demand, each call to next() skipping blanks and
// comments and then reading one token from the current position. A '#' that opens a line goes to
// directive(), which yields a token for a numeric #define or a quoted #include and otherwise lets
// the scan go on. The position, the line count and the line-start flag are shared by all the
// readers, so whatever steps over a newline must also count it. Malformed input ends the scan with
// a CompileError carrying the line.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
// The cast matters: char may be signed, and the <cctype> functions are undefined for negative
// values other than EOF.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Appends one code point as UTF-16.
void AppendUtf16(std::u16string& out, char32_t c) {
  // Code points above 0xFFFF become a surrogate pair. U+1F600 less 0x10000 is 0xF600; its upper
  // bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

}  // namespace

bool ParseNumber(std::string_view text, std::int64_t& value) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty() || text.size() > 10) return false;
  std::int64_t result = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    result = result * base + digit;
  }
  // Every number ends up in 32 bits: an id, a coordinate or a style.
  if (result > 0xFFFFFFFF) return false;
  value = result;
  return true;
}

Lexer::Lexer(std::string_view source) : source_(source) {
  // Skips a UTF-8 byte order mark, whose first byte would otherwise be an unexpected character.
  if (source_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

char Lexer::peek(std::size_t ahead) const { return pos_ + ahead < source_.size() ? source_[pos_ + ahead] : '\0'; }

void Lexer::skipSpaceAndComments() {
  while (pos_ < source_.size()) {
    char c = peek();
    if (c == '\n') {
      ++line_;
      lineStart_ = true;
      ++pos_;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++pos_;
    } else if (c == '/' && peek(1) == '/') {
      while (pos_ < source_.size() && peek() != '\n') ++pos_;
    } else if (c == '/' && peek(1) == '*') {
      int startLine = line_;
      std::size_t end = source_.find("*/", pos_ + 2);
      if (end == std::string_view::npos) throw CompileError(startLine, "unterminated comment");
      // Newlines inside the comment are counted here because the jump below passes over them.
      for (std::size_t i = pos_; i < end; ++i) line_ += source_[i] == '\n';
      pos_ = end + 2;
    } else {
      return;
    }
  }
}

Token Lexer::next() {
  for (;;) {
    skipSpaceAndComments();
    Token token;
    token.line = line_;
    if (pos_ >= source_.size()) return token;
    char c = peek();
    if (c == '#' && lineStart_) {
      directive(token);
      if (token.kind == TokenKind::Define || token.kind == TokenKind::Include) return token;
      continue;
    }
    lineStart_ = false;
    if (IsNameStart(c)) {
      std::size_t start = pos_;
      while (IsNameChar(peek())) ++pos_;
      token.kind = TokenKind::Name;
      token.name = source_.substr(start, pos_ - start);
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      number(token);
    } else if (c == '"') {
      string(token);
    } else {
      switch (c) {
        case ',': token.kind = TokenKind::Comma; break;
        case '|': token.kind = TokenKind::Bar; break;
        case '-': token.kind = TokenKind::Minus; break;
        case '{': token.kind = TokenKind::OpenBrace; break;
        case '}': token.kind = TokenKind::CloseBrace; break;
        default: throw CompileError(line_, std::string("unexpected character '") + c + "'");
      }
      ++pos_;
    }
    return token;
  }
}

// A preprocessor line. `#define NAME number` and `#include "file"` mean
// something here; the rest (#if, #pragma...) is for other tools that read the
// same script.
void Lexer::directive(Token& token) {
  std::size_t end = source_.find('\n', pos_);
  if (end == std::string_view::npos) end = source_.size();
  std::string_view line = source_.substr(pos_ + 1, end - pos_ - 1);
  // Stops at the newline, not after it, so that skipSpaceAndComments counts the line and sets
  // lineStart_ again.
  pos_ = end;
  if (std::size_t comment = line.find("//"); comment != std::string_view::npos) line = line.substr(0, comment);
  if (std::size_t comment = line.find("/*"); comment != std::string_view::npos) line = line.substr(0, comment);
  line = Trim(line);
  if (line.substr(0, 7) == "include") {
    include(token, Trim(line.substr(7)));
    return;
  }
  // The blank after the word is required, so that a longer word beginning with "define" is not
  // taken for it.
  if (line.substr(0, 6) != "define" || line.size() == 6 || !std::isspace(static_cast<unsigned char>(line[6]))) return;
  line = Trim(line.substr(6));
  std::size_t nameEnd = 0;
  while (nameEnd < line.size() && IsNameChar(line[nameEnd])) ++nameEnd;
  if (nameEnd == 0 || !IsNameStart(line[0])) return;
  std::string_view value = Trim(line.substr(nameEnd));
  // The sign is split off because ParseNumber takes digits only: "-1" is read as 1 and negated.
  bool negative = !value.empty() && value[0] == '-';
  if (negative) value = Trim(value.substr(1));
  std::int64_t number;
  // A macro whose value is not a plain number, such as an expression or a string, is passed over
  // without an error, and its name stays undefined.
  if (!ParseNumber(value, number)) return;
  token.kind = TokenKind::Define;
  token.name = line.substr(0, nameEnd);
  token.number = negative ? -number : number;
}

// `#include "file"`: the name as written, for the parser to resolve against
// the script's folder. <file> names a system header, which means nothing here.
void Lexer::include(Token& token, std::string_view name) {
  if (name.size() < 2 || name.front() != '"') return;
  const std::size_t close = name.find('"', 1);
  if (close == std::string_view::npos) throw CompileError(line_, "unterminated #include name");
  token.kind = TokenKind::Include;
  token.name = name.substr(1, close - 1);
}

void Lexer::number(Token& token) {
  // Takes letters along with the digits, so that "12ab" is one bad number and not the number 12
  // followed by a name.
  std::size_t start = pos_;
  while (IsNameChar(peek())) ++pos_;
  std::string_view text = source_.substr(start, pos_ - start);
  if (!ParseNumber(text, token.number)) throw CompileError(line_, "bad number '" + std::string(text) + "'");
  token.kind = TokenKind::Number;
}

// A quoted string: escapes \n \t \\ \" and "" for a quote; the UTF-8 of the
// script becomes UTF-16.
void Lexer::string(Token& token) {
  token.kind = TokenKind::String;
  ++pos_;
  for (;;) {
    // A string may not run over a line end, so a forgotten quote is reported on its own line.
    if (pos_ >= source_.size() || peek() == '\n' || peek() == '\r') throw CompileError(line_, "unterminated string");
    unsigned char c = static_cast<unsigned char>(peek());
    if (c == '"') {
      // A quote followed by a second one is text; any other quote closes the string.
      if (peek(1) != '"') {
        ++pos_;
        return;
      }
      token.text += u'"';
      pos_ += 2;
    } else if (c == '\\') {
      switch (peek(1)) {
        case 'n': token.text += u'\n'; break;
        case 't': token.text += u'\t'; break;
        case '\\': token.text += u'\\'; break;
        case '"': token.text += u'"'; break;
        default: throw CompileError(line_, std::string("unknown escape '\\") + peek(1) + "' in string");
      }
      pos_ += 2;
    } else if (c < 0x80) {
      token.text += static_cast<char16_t>(c);
      ++pos_;
    } else {
      // The lead byte gives the sequence length, and 0 marks a stray continuation byte. For "å",
      // C3 A5, the lead leaves 3 and the next byte 0x25, so the code is (3 << 6) | 0x25 = 0xE5.
      int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
      char32_t code = length == 4 ? c & 0x07 : length == 3 ? c & 0x0F : c & 0x1F;
      bool valid = length != 0 && pos_ + length <= source_.size();
      for (int i = 1; valid && i < length; ++i) {
        unsigned char follow = static_cast<unsigned char>(peek(i));
        valid = (follow & 0xC0) == 0x80;
        code = (code << 6) | (follow & 0x3F);
      }
      // The smallest code each length may carry, indexed by length, to refuse overlong forms: C0
      // 80 decodes to 0, which is below 0x80. Length 0 is already invalid, so its entry does not
      // decide anything.
      static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
      if (!valid || code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        throw CompileError(line_, "invalid UTF-8 in string");
      }
      AppendUtf16(token.text, code);
      pos_ += length;
    }
  }
}

}  // namespace plovrc

/*
 * Decides whether a CSV text is UTF-8, converts it line by line to the ANSI code page while
 * keeping the lines that lose characters, and finds the header's separator. The scan keeps its
 * state between calls, so blocks must be added in file order.
 */
#include "readers/csv_text.h"

#include "plat/text.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Whether every sequence is well formed: exactly the texts that come back
// unchanged through UTF-16, checked without converting, up to the first
// fault; a sequence may run on into the next bytes added.
void Utf8Scan::add(std::string_view bytes) {
  for (const char byte : bytes) {
    // Matching counts only while all earlier bytes matched, so the mark is recognised at the very
    // start alone.
    if (seen_ < ByteOrderMark.size() && byte == ByteOrderMark[seen_] && matched_ == seen_) ++matched_;
    ++seen_;
    if (fault_) return;
    const auto b = static_cast<unsigned char>(byte);
    if (more_ > 0) {
      if (b < low_ || b > top_) fault_ = true;
      // Only the second byte of a sequence can have a narrowed range; later ones get the full
      // range back.
      low_ = 0x80, top_ = 0xBF;
      --more_;
      continue;
    }
    if (b < 0x80) continue;
    high_ = true;
    low_ = 0x80, top_ = 0xBF;  // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      more_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more_ = 2;
      if (b == 0xE0) low_ = 0xA0;  // overlong
      if (b == 0xED) top_ = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      more_ = 3;
      if (b == 0xF0) low_ = 0x90;  // overlong
      if (b == 0xF4) top_ = 0x8F;  // above U+10FFFF
    } else {
      fault_ = true;
    }
  }
}

// Without the mark only a fault is final, as clean text may still fail or gain its first high
// byte.
bool Utf8Scan::decided() const {
  return matched_ == ByteOrderMark.size() || (fault_ && matched_ < seen_);
}

// Plain ASCII gives false, as does a text that ends inside a sequence.
bool Utf8Scan::isUtf8() const {
  return matched_ == ByteOrderMark.size() || (!fault_ && more_ == 0 && high_);
}

bool IsUtf8Text(std::string_view bytes) {
  Utf8Scan scan;
  scan.add(bytes);
  return scan.isUtf8();
}

// Tests by converting there and back. Composing first lets a letter followed by a combining accent
// pass when the code page has the combined character.
bool FitsCodePage(std::string_view utf8) {
  const std::u16string wide = plat::Precompose(plat::FromUtf8(utf8));
  return plat::AnsiToWide(plat::WideToAnsi(wide)) == wide;
}

std::string Utf8ToAnsiText(std::string_view bytes, std::map<int, std::string>& lossy) {
  if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) bytes.remove_prefix(ByteOrderMark.size());
  std::string text;
  int index = 0;
  for (std::size_t start = 0; start <= bytes.size(); ++index) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    text += plat::WideToAnsi(plat::FromUtf8(line));
    if (!FitsCodePage(line)) lossy[index] = std::string(line);
    if (end < bytes.size()) text += '\n';
    start = end + 1;
  }
  return text;
}

// The first comma outside quotation marks wins, even after semicolons: Namn;Fax,Ort gives a comma,
// while "Fax, hem";Namn gives a semicolon.
char HeaderSeparator(const char* line) {
  bool quoted = false, semicolon = false;
  for (const char* p = line; *p; ++p) {
    if (*p == '"') quoted = !quoted;
    if (quoted) continue;
    if (*p == ',') return ',';
    if (*p == ';') semicolon = true;
  }
  return semicolon ? ';' : ',';
}

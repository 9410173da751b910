#include "readers/csv_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "plat/text.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Whether every sequence is well formed: exactly the texts that come back
// unchanged through UTF-16, checked without converting, up to the first
// fault; a sequence may run on into the next bytes added.
void Utf8Scan::add(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Whole words of ASCII between sequences, once the mark is past.
    if (more_ == 0 && seen_ >= ByteOrderMark.size()) {
      std::size_t run = i;
      for (std::uint64_t word; bytes.size() - run >= 8; run += 8) {
        std::memcpy(&word, bytes.data() + run, 8);
        if (word & 0x8080808080808080u) break;
      }
      seen_ += run - i;
      i = run;
      if (i == bytes.size()) return;
    }
    const char byte = bytes[i];
    if (seen_ < ByteOrderMark.size() && byte == ByteOrderMark[seen_] && matched_ == seen_) ++matched_;
    ++seen_;
    if (fault_) return;
    const auto b = static_cast<unsigned char>(byte);
    if (more_ > 0) {
      if (b < low_ || b > top_) fault_ = true;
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

bool Utf8Scan::decided() const { return matched_ == ByteOrderMark.size() || (fault_ && matched_ < seen_); }

bool Utf8Scan::isUtf8() const { return matched_ == ByteOrderMark.size() || (!fault_ && more_ == 0 && high_); }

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

namespace {

// What the code page makes of each character from U+0080 to U+02FF, found
// once when first met.
struct AnsiChar {
  char bytes[2];
  std::uint8_t length = 0;  // 0: not looked up yet
  bool fits = false;
};

constexpr char32_t FirstComposing = 0x300;

const AnsiChar& LookUp(char32_t c) {
  static std::array<AnsiChar, FirstComposing> table;
  AnsiChar& entry = table[c];
  if (entry.length == 0) {
    const std::u16string wide(1, static_cast<char16_t>(c));
    const std::string ansi = plat::WideToAnsi(wide);
    entry.length = static_cast<std::uint8_t>(std::min<std::size_t>(ansi.size(), 2));
    ansi.copy(entry.bytes, entry.length);
    entry.fits = ansi.size() <= 2 && plat::AnsiToWide(ansi) == wide;
  }
  return entry;
}

AnsiLine ThroughThePlatform(std::string_view line, char* out) {
  const std::u16string wide = plat::FromUtf8(line);
  const std::string ansi = plat::WideToAnsi(wide);
  const std::u16string composed = plat::Precompose(wide);
  std::memmove(out, ansi.data(), ansi.size());
  return {ansi.size(), plat::AnsiToWide(ansi) == composed};
}

}  // namespace

AnsiLine Utf8LineToAnsi(std::string_view line, char* out) {
  const auto* in = reinterpret_cast<const unsigned char*>(line.data());
  const auto* const end = in + line.size();
  char* write = out;
  bool fits = true;
  while (in < end) {
    // ASCII runs a word at a time.
    if (*in < 0x80) {
      const unsigned char* run = in;
      while (end - run >= 8) {
        std::uint64_t word;
        std::memcpy(&word, run, 8);
        if (word & 0x8080808080808080u) break;
        run += 8;
      }
      while (run < end && *run < 0x80) ++run;
      std::memmove(write, in, static_cast<std::size_t>(run - in));
      write += run - in;
      in = run;
      continue;
    }
    // Two bytes up to U+02FF: C2 to CB and a continuation byte.
    if (*in >= 0xC2 && *in <= 0xCB && end - in >= 2 && (in[1] & 0xC0) == 0x80) {
      const AnsiChar& c = LookUp(static_cast<char32_t>(((in[0] & 0x1F) << 6) | (in[1] & 0x3F)));
      std::memcpy(write, c.bytes, c.length);
      write += c.length;
      fits = fits && c.fits;
      in += 2;
      continue;
    }
    return ThroughThePlatform(line, out);
  }
  return {static_cast<std::size_t>(write - out), fits};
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

// UTF-8 <-> UTF-16 for the console and the file system, and the C-style
// UTF-16 string helpers.
#include "plat/text.h"

namespace plat {
namespace {

// Takes the place of an unpaired surrogate on the way to UTF-8 and of a malformed sequence on the
// way back.
constexpr char32_t Replacement = 0xFFFD;

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Does not check cp: callers pass a code point up to U+10FFFF that is no surrogate. The lead byte
// tells the length and each later byte carries six bits, so U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // The 20 bits left after the subtraction are split ten and ten: U+1F600 gives 0xF600, hence
    // D83D and DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 | (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 | (cp & 0x3FF)));
  }
}

}  // namespace

std::string ToUtf8(std::u16string_view src) {
  std::string out;
  // A lower bound: each UTF-16 unit yields at least one byte, and text beyond ASCII makes the
  // string grow.
  out.reserve(src.size());
  for (std::size_t i = 0; i < src.size(); ++i) {
    char16_t c = src[i];
    // The pair must be tested before the single surrogates, or its first half would be replaced on
    // its own. A high surrogate at the very end has no partner and falls to the next branch.
    if (IsHighSurrogate(c) && i + 1 < src.size() && IsLowSurrogate(src[i + 1])) {
      // Reverses the split in AppendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (src[i + 1] - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      AppendUtf8(out, Replacement);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

// An invalid sequence becomes one U+FFFD for its longest valid beginning
// (the usual practice), and decoding goes on at the byte that broke it.
std::u16string FromUtf8(std::string_view src) {
  std::u16string out;
  // Enough for any input, as no sequence yields more UTF-16 units than it has bytes: four bytes
  // make two units, and a replacement uses up at least one byte.
  out.reserve(src.size());
  std::size_t i = 0;
  while (i < src.size()) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the range tests below,
    // hence the cast.
    unsigned char lead = static_cast<unsigned char>(src[i++]);
    if (lead < 0x80) {
      out.push_back(lead);
      continue;
    }
    int more;
    char32_t cp;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2, cp = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3, cp = lead & 0x07;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
      // A stray continuation byte, or a lead that can start no valid sequence, is replaced by
      // itself; decoding resumes at the next byte.
      AppendUtf16(out, Replacement);
      continue;
    }
    bool complete = true;
    for (int k = 0; k < more; ++k) {
      // At the end of the input 0 stands in for the missing byte. It is below both lower limits,
      // so a truncated sequence ends as incomplete.
      unsigned char b = i < src.size() ? static_cast<unsigned char>(src[i]) : 0;
      if (b < (k == 0 ? low : 0x80) || b > (k == 0 ? high : 0xBF)) {
        complete = false;
        // i still points at the offending byte, which is then read as a new lead: E2 82 41 gives
        // U+FFFD followed by "A".
        break;
      }
      cp = (cp << 6) | (b & 0x3F);
      ++i;
    }
    AppendUtf16(out, complete ? cp : Replacement);
  }
  return out;
}

std::size_t WStrLen(const char16_t* s) {
  std::size_t n = 0;
  while (s[n] != 0) ++n;
  return n;
}

// maxChars is the whole room in dst, terminator included, and must be at least 1. With 4, "abcdef"
// is cut to "abc" and the zero.
void WStrCopy(char16_t* dst, std::u16string_view src, std::size_t maxChars) {
  std::size_t n = src.size() < maxChars - 1 ? src.size() : maxChars - 1;
  src.copy(dst, n);
  dst[n] = 0;
}

}  // namespace plat

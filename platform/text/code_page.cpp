// The system ANSI code page: conversions through iconv, lead bytes and the
// process-wide setting.
#include "plat/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <mutex>

namespace plat {
namespace {

constexpr const char* kDefaultCodePage = "WINDOWS-1252";
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

struct CodePage {
  std::string name;
  iconv_t toWide = kNoConverter;
  iconv_t toAnsi = kNoConverter;
  std::array<bool, 256> lead{};
  // Bytes 0x80..0x9F that are neither a character nor a lead byte stand for
  // the C1 control of the same value, both ways, as on the original system
  // (windows-1252 0x81, 0x8D, 0x8F, 0x90, 0x9D).
  std::array<bool, 256> c1Control{};
};

void Close(CodePage& page) {
  if (page.toWide != kNoConverter) iconv_close(page.toWide);
  if (page.toAnsi != kNoConverter) iconv_close(page.toAnsi);
  page.toWide = page.toAnsi = kNoConverter;
}

// Converts as much of in as fits into out, advancing both; returns false
// with errno as iconv leaves it.
bool Convert(iconv_t cd, std::string_view& in, char*& out, std::size_t& outLeft) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  bool ok = iconv(cd, &inPtr, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  in.remove_prefix(in.size() - inLeft);
  return ok;
}

bool Open(const std::string& name, CodePage& page) {
  page.name = name;
  page.toWide = iconv_open(kUtf16, name.c_str());
  page.toAnsi = iconv_open(name.c_str(), kUtf16);
  if (page.toWide == kNoConverter || page.toAnsi == kNoConverter) {
    Close(page);
    return false;
  }
  // A lead byte is one that iconv reports as an incomplete character alone.
  for (int b = 0x80; b < 256; ++b) {
    char byte = static_cast<char>(b);
    std::string_view in(&byte, 1);
    char buffer[8];
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    bool ok = Convert(page.toWide, in, out, outLeft);
    page.lead[b] = !ok && errno == EINVAL;
    page.c1Control[b] = !ok && !page.lead[b] && b <= 0x9F;
  }
  return true;
}

struct State {
  std::mutex mutex;
  CodePage page;
};

State& GetState() {
  // Never destroyed: text may still be converted while other static objects
  // are torn down at exit.
  static State& state = *[] {
    auto* s = new State;
    const char* configured = std::getenv("PLOV_ANSI_CODEPAGE");
    if (!configured || !*configured || !Open(configured, s->page)) Open(kDefaultCodePage, s->page);
    return s;
  }();
  return state;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Appends the composed text in the code page, at most maxBytes bytes, whole
// characters only.
void AppendAnsi(const CodePage& page, std::u16string_view text, std::string& out, std::size_t maxBytes) {
  for (std::size_t i = 0; i < text.size();) {
    char16_t c = text[i];
    std::size_t units = IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
    char bytes[16];
    std::size_t count = 1;
    if (c < 0x80) {
      bytes[0] = static_cast<char>(c);  // every ANSI code page keeps ASCII
    } else if (c <= 0xFF && page.c1Control[c]) {
      bytes[0] = static_cast<char>(c);
    } else {
      std::string_view in(reinterpret_cast<const char*>(text.data() + i), units * sizeof(char16_t));
      char* end = bytes;
      std::size_t left = sizeof bytes;
      count = Convert(page.toAnsi, in, end, left) ? static_cast<std::size_t>(end - bytes) : 0;
      if (count == 0) {
        bytes[0] = '?';
        count = 1;
      }
    }
    if (out.size() + count > maxBytes) return;
    out.append(bytes, count);
    i += units;
  }
}

std::u16string ToWide(const CodePage& page, std::string_view src) {
  std::u16string out;
  char16_t buffer[256];
  while (!src.empty()) {
    char* end = reinterpret_cast<char*>(buffer);
    std::size_t left = sizeof buffer;
    bool ok = Convert(page.toWide, src, end, left);
    int error = errno;
    out.append(buffer, (sizeof buffer - left) / sizeof(char16_t));
    if (ok || error == E2BIG) continue;
    if (error == EINVAL) {  // a lead byte at the end
      out.push_back(u'\uFFFD');
      break;
    }
    unsigned char bad = static_cast<unsigned char>(src.front());
    src.remove_prefix(1);
    out.push_back(page.c1Control[bad] ? char16_t{bad} : u'\uFFFD');
  }
  return Precompose(out);
}

}  // namespace

bool SetAnsiCodePage(const std::string& iconvName) {
  State& state = GetState();
  CodePage page;
  if (!Open(iconvName, page)) return false;
  std::lock_guard lock(state.mutex);
  Close(state.page);
  state.page = page;
  return true;
}

const std::string& AnsiCodePage() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  return state.page.name;
}

bool IsDBCSLeadByte(unsigned char b) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  return state.page.lead[b];
}

std::string WideToAnsi(std::u16string_view src) {
  std::u16string composed = Precompose(src);
  std::string out;
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  AppendAnsi(state.page, composed, out, static_cast<std::size_t>(-1));
  return out;
}

int WideToAnsi(std::u16string_view src, char* dst, int dstBytes) {
  if (dstBytes <= 0) return 0;
  std::u16string composed = Precompose(src);
  std::string out;
  {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    AppendAnsi(state.page, composed, out, static_cast<std::size_t>(dstBytes));
  }
  out.copy(dst, out.size());
  return static_cast<int>(out.size());
}

void WideToAnsiField(std::u16string_view src, char* field, int fieldBytes) {
  if (fieldBytes <= 0) return;
  int written = WideToAnsi(src, field, fieldBytes - 1);
  std::memset(field + written, 0, static_cast<std::size_t>(fieldBytes - written));
}

std::u16string AnsiToWide(std::string_view src) {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  return ToWide(state.page, src);
}

int AnsiToWide(const char* src, int srcBytes, char16_t* dst, int dstChars) {
  std::size_t length = srcBytes < 0 ? std::strlen(src) : static_cast<std::size_t>(srcBytes);
  std::u16string wide = AnsiToWide(std::string_view(src, length));
  std::size_t n = dstChars < 0 ? 0 : std::min(wide.size(), static_cast<std::size_t>(dstChars));
  // Keep surrogate pairs whole.
  if (n > 0 && n < wide.size() && IsHighSurrogate(wide[n - 1])) --n;
  wide.copy(dst, n);
  return static_cast<int>(n);
}

std::u16string AnsiFieldToWide(const char* field, int maxBytes) {
  return AnsiToWide(std::string_view(field, strnlen(field, static_cast<std::size_t>(maxBytes))));
}

}  // namespace plat

// The system ANSI code page: conversions through iconv (through tables for a
// single-byte page; the default page's own tables without it), lead bytes and
// the process-wide setting.
#include "plat/text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iconv.h>
#include <memory>
#include <mutex>
#include <string>
#include <strings.h>
#include <vector>

#include "character_bytes.h"
#include "windows_1252.h"

namespace plat {
namespace {

constexpr const char* DefaultCodePage = "WINDOWS-1252";
constexpr const char* Utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

struct CodePage {
  std::string name;
  iconv_t toWide = NoConverter;
  iconv_t toAnsi = NoConverter;
  std::mutex converting;  // an iconv converter serves one call at a time
  std::array<bool, 256> lead{};
  // Bytes 0x80..0x9F that are neither a character nor a lead byte stand for
  // the C1 control of the same value, both ways, as on the original system
  // (windows-1252 0x81, 0x8D, 0x8F, 0x90, 0x9D).
  std::array<bool, 256> c1Control{};
  // A single-byte page converts through tables built once: the character of
  // each byte (0: none), and the byte of each character iconv gives it (0:
  // ask iconv; none on the default page, which has no converter). Empty (all
  // 0) for a page with lead bytes; `wide` also for a page that joins bytes,
  // which is checked at the first conversion to UTF-16 only: a program that
  // converts only the other way never pays for it.
  std::vector<char16_t> singles;  // the character of each byte alone, until checked
  std::once_flag joinsChecked;
  std::atomic<bool> joinsKnown{false};  // spares the once_flag's cost on every conversion
  std::vector<char16_t> wide;           // every byte's character, U+FFFD and C1 controls included
  bool wideMayCompose = false;          // some byte of `wide` is a combining mark
  CharacterBytes ansi;
};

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

// The UTF-16 text iconv makes of bytes that all convert; empty on failure.
std::u16string ConvertWhole(iconv_t toWide, std::string_view bytes) {
  std::u16string out(bytes.size() * 2, u'\0');
  char* end = reinterpret_cast<char*>(out.data());
  std::size_t left = out.size() * sizeof(char16_t);
  if (!Convert(toWide, bytes, end, left) || !bytes.empty()) return {};
  out.resize(out.size() - left / sizeof(char16_t));
  return out;
}

// The tables of a page whose every byte is one character by itself.
void BuildTables(CodePage& page) {
  std::string ascii(0x80, '\0');
  for (std::size_t b = 0; b < ascii.size(); ++b) ascii[b] = static_cast<char>(b);
  if (ConvertWhole(page.toWide, ascii) != std::u16string(ascii.begin(), ascii.end())) return;
  std::vector<char16_t> wide(256, u'\0');
  for (int b = 0x20; b < 256; ++b) {
    if (page.lead[b]) return;
    const char byte = static_cast<char>(b);
    const std::u16string one = ConvertWhole(page.toWide, std::string_view(&byte, 1));
    if (one.size() > 1) return;
    if (one.size() == 1 && !(b <= 0x9F && page.c1Control[b])) wide[b] = one[0];
  }
  CharacterBytes ansi;
  for (int b = 0x80; b < 256; ++b) {
    const char16_t c = wide[b];
    if (c < 0x80 || (c >= 0xD800 && c <= 0xDFFF)) continue;
    std::string_view in(reinterpret_cast<const char*>(&c), sizeof c);
    char bytes[8];
    char* end = bytes;
    std::size_t left = sizeof bytes;
    // Only where iconv would answer the same byte.
    if (Convert(page.toAnsi, in, end, left) && end - bytes == 1 && static_cast<unsigned char>(bytes[0]) == b)
      ansi.Set(c, static_cast<unsigned char>(b));
  }
  page.singles = std::move(wide);
  page.ansi = std::move(ansi);
}

// Only the combining diacritical marks compose with the letter before them.
bool MayCompose(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x0300 && c <= 0x036F; });
}

// Every byte's final character: a table look-up per byte, nothing else.
void UseWideTable(CodePage& page) {
  const std::vector<char16_t>& wide = page.singles;
  std::vector<char16_t> full(256);
  for (int b = 0; b < 256; ++b)
    full[b] = b < 0x80 ? char16_t(b) : wide[b] != 0 ? wide[b] : page.c1Control[b] ? char16_t(b) : u'\uFFFD';
  page.wideMayCompose = MayCompose(std::u16string_view(full.data(), full.size()));
  page.wide = std::move(full);
}

// The table to UTF-16 serves only where no byte joins the one before it:
// some pages join a letter and the accent that follows it.
void CheckJoins(CodePage& page) {
  const std::vector<char16_t>& wide = page.singles;
  if (wide.empty()) return;
  std::string characters;  // the bytes that are characters
  for (int b = 0x20; b < 256; ++b)
    if (wide[b] != 0) characters += static_cast<char>(b);
  std::string pairs;
  std::u16string expected;
  for (char first : characters) {
    for (char second : characters) {
      if (static_cast<unsigned char>(second) < 0x80) continue;
      pairs.append({first, second});
      expected.append({wide[static_cast<unsigned char>(first)], wide[static_cast<unsigned char>(second)]});
    }
  }
  std::lock_guard lock(page.converting);
  if (ConvertWhole(page.toWide, pairs) == expected) UseWideTable(page);
}

// The default page from its own table, with the tables iconv gives it and no
// converter: every character it holds is in them.
void OpenDefault(CodePage& page) {
  page.singles.assign(256, u'\0');
  for (int b = 0x20; b < 0x80; ++b) page.singles[b] = static_cast<char16_t>(b);
  for (int b = 0x80; b < 256; ++b) {
    const char16_t c = Windows1252Upper[b - 0x80];
    page.singles[b] = c;
    if (c != 0) page.ansi.Set(c, static_cast<unsigned char>(b));
    page.c1Control[b] = c == 0 && b <= 0x9F;
  }
  UseWideTable(page);
  page.joinsKnown.store(true, std::memory_order_release);
}

bool Open(const std::string& name, CodePage& page) {
  page.name = name;
  if (strcasecmp(name.c_str(), DefaultCodePage) == 0) {
    OpenDefault(page);
    return true;
  }
  page.toWide = iconv_open(Utf16, name.c_str());
  page.toAnsi = iconv_open(name.c_str(), Utf16);
  if (page.toWide == NoConverter || page.toAnsi == NoConverter) {
    if (page.toWide != NoConverter) iconv_close(page.toWide);
    if (page.toAnsi != NoConverter) iconv_close(page.toAnsi);
    page.toWide = page.toAnsi = NoConverter;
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
  BuildTables(page);
  return true;
}

// A page once current is never freed (nor its converters closed): a
// conversion on another thread may still be reading it.
void Retire(CodePage* page) {
  static std::mutex mutex;
  static auto* retired = new std::vector<CodePage*>;
  std::lock_guard lock(mutex);
  retired->push_back(page);
}

std::atomic<CodePage*>& Current() {
  static std::atomic<CodePage*> current{[] {
    auto* page = new CodePage;
    const char* configured = std::getenv("PLOV_ANSI_CODEPAGE");
    if (!configured || !*configured || !Open(configured, *page)) Open(DefaultCodePage, *page);
    return page;
  }()};
  return current;
}

CodePage& Page() { return *Current().load(std::memory_order_acquire); }

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Composes the text appended to out from `from` on, in place.
void ComposeFrom(std::u16string& out, std::size_t from) {
  const std::u16string_view added = std::u16string_view(out).substr(from);
  if (!MayCompose(added)) return;
  const std::u16string composed = Precompose(added);
  out.replace(from, std::u16string::npos, composed);
}

// The bytes of one character (one unit or a surrogate pair) in the code
// page; 0 when the code page cannot hold it.
std::size_t EncodeChar(CodePage& page, std::u16string_view units, char (&bytes)[16]) {
  const char16_t c = units[0];
  if (c < 0x80 || (c <= 0xFF && page.c1Control[c])) {
    bytes[0] = static_cast<char>(c);  // every ANSI code page keeps ASCII
    return 1;
  }
  if (page.ansi[c] != 0) {
    bytes[0] = static_cast<char>(page.ansi[c]);
    return 1;
  }
  if (page.toAnsi == NoConverter) return 0;  // the default page: its table holds all it has
  std::string_view in(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t));
  char* end = bytes;
  std::size_t left = sizeof bytes;
  std::lock_guard lock(page.converting);
  return Convert(page.toAnsi, in, end, left) ? static_cast<std::size_t>(end - bytes) : 0;
}

std::size_t UnitsOfChar(std::u16string_view text, std::size_t i) {
  return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
}

// Appends the composed text in the code page, at most maxBytes bytes, whole
// characters only.
void AppendAnsi(CodePage& page, std::u16string_view text, std::string& out, std::size_t maxBytes) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t units = UnitsOfChar(text, i);
    char bytes[16];
    std::size_t count = EncodeChar(page, text.substr(i, units), bytes);
    if (count == 0) {
      bytes[0] = '?';
      count = 1;
    }
    if (out.size() + count > maxBytes) return;
    out.append(bytes, count);
    i += units;
  }
}

// Every code page with a table keeps ASCII as it is.
bool IsAscii(std::string_view text) {
  std::uint64_t any = 0;
  std::size_t i = 0;
  for (std::uint64_t eight; i + 8 <= text.size(); i += 8) {
    std::memcpy(&eight, text.data() + i, 8);
    any |= eight;
  }
  for (; i < text.size(); ++i) any |= static_cast<unsigned char>(text[i]);
  return (any & 0x8080808080808080u) == 0;
}

void AppendByTable(const CodePage& page, std::string_view src, std::u16string& out) {
  const std::size_t from = out.size();
  out.resize(from + src.size());
  char16_t* to = out.data() + from;
  const char16_t* table = page.wide.data();
  const std::size_t size = src.size();
  for (std::size_t i = 0; i < size;) {
    // Eight bytes of ASCII at a time, widened as they are.
    std::uint64_t eight = 0x8080808080808080u;
    if (i + 8 <= size) std::memcpy(&eight, src.data() + i, 8);
    if ((eight & 0x8080808080808080u) == 0) {
      for (std::size_t k = 0; k < 8; ++k) to[i + k] = static_cast<unsigned char>(src[i + k]);
      i += 8;
    } else {
      to[i] = table[static_cast<unsigned char>(src[i])];
      ++i;
    }
  }
}

void CheckJoinsOnce(CodePage& page) {
  if (page.joinsKnown.load(std::memory_order_acquire)) return;
  std::call_once(page.joinsChecked, CheckJoins, std::ref(page));
  page.joinsKnown.store(true, std::memory_order_release);
}

// Appends the UTF-16 text of src to out.
void AppendWide(CodePage& page, std::string_view src, std::u16string& out) {
  CheckJoinsOnce(page);
  const std::size_t from = out.size();
  if (!page.wide.empty()) {
    AppendByTable(page, src, out);
    if (page.wideMayCompose) ComposeFrom(out, from);
    return;
  }
  char16_t buffer[256];
  std::lock_guard lock(page.converting);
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
  ComposeFrom(out, from);
}

std::u16string ComposedView(std::u16string_view text) {
  return MayCompose(text) ? Precompose(text) : std::u16string(text);
}

}  // namespace

bool SetAnsiCodePage(const std::string& iconvName) {
  auto page = std::make_unique<CodePage>();
  if (!Open(iconvName, *page)) return false;
  Retire(Current().exchange(page.release(), std::memory_order_acq_rel));
  return true;
}

const std::string& AnsiCodePage() { return Page().name; }

bool IsDBCSLeadByte(unsigned char b) { return Page().lead[b]; }

std::optional<TextSpan> FindCharNotInAnsi(std::u16string_view text) {
  CodePage& page = Page();
  for (std::size_t i = 0; i < text.size();) {
    std::size_t units = UnitsOfChar(text, i);
    if (units == 1 && i + 1 < text.size() && ComposedView(text.substr(i, 2)).size() == 1) units = 2;
    const std::u16string composed = ComposedView(text.substr(i, units));
    char bytes[16];
    for (std::size_t k = 0; k < composed.size(); k += UnitsOfChar(composed, k))
      if (EncodeChar(page, std::u16string_view(composed).substr(k, UnitsOfChar(composed, k)), bytes) == 0)
        return TextSpan{i, units};
    i += units;
  }
  return std::nullopt;
}

std::string WideToAnsi(std::u16string_view src) {
  std::string out;
  AppendAnsi(Page(), ComposedView(src), out, static_cast<std::size_t>(-1));
  return out;
}

int WideToAnsi(std::u16string_view src, char* dst, int dstBytes) {
  if (dstBytes <= 0) return 0;
  std::string out;
  AppendAnsi(Page(), ComposedView(src), out, static_cast<std::size_t>(dstBytes));
  out.copy(dst, out.size());
  return static_cast<int>(out.size());
}

void WideToAnsiField(std::u16string_view src, char* field, int fieldBytes) {
  if (fieldBytes <= 0) return;
  int written = WideToAnsi(src, field, fieldBytes - 1);
  std::memset(field + written, 0, static_cast<std::size_t>(fieldBytes - written));
}

std::u16string AnsiToWide(std::string_view src) {
  std::u16string out;
  AppendWide(Page(), src, out);
  return out;
}

void AppendAnsiToWide(std::string_view src, std::u16string& out) { AppendWide(Page(), src, out); }

std::array<bool, 256> AnsiBytesAsLatin1() {
  CodePage& page = Page();
  CheckJoinsOnce(page);
  std::array<bool, 256> same{};
  if (page.wide.empty() || page.wideMayCompose) return same;
  for (int b = 0; b < 256; ++b) same[b] = page.wide[b] == b;
  return same;
}

std::optional<std::string_view> AnsiAsLatin1(std::string_view src, std::string& scratch) {
  CodePage& page = Page();
  CheckJoinsOnce(page);
  // Without combining marks in the table nothing composes: each byte is its character.
  if (page.wide.empty() || page.wideMayCompose) return std::nullopt;
  if (IsAscii(src)) return src;
  scratch.resize(src.size());
  for (std::size_t i = 0; i < src.size(); ++i) {
    const char16_t c = page.wide[static_cast<unsigned char>(src[i])];
    if (c >= 0x100) return std::nullopt;
    scratch[i] = static_cast<char>(c);
  }
  return scratch;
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

#include "readers/csv_text.h"

#include "plat/text.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Whether every sequence is well formed: exactly the texts that come back
// unchanged through UTF-16, checked without converting, up to the first
// fault. 1 with a byte above ASCII, 0 without, -1 for a fault.
int Utf8Check(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* const end = p + bytes.size();
  bool high = false;
  while (p < end) {
    const unsigned char lead = *p++;
    if (lead < 0x80) continue;
    high = true;
    int more = 0;
    unsigned char low = 0x80, top = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      if (lead == 0xE0) low = 0xA0;  // overlong
      if (lead == 0xED) top = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      if (lead == 0xF0) low = 0x90;  // overlong
      if (lead == 0xF4) top = 0x8F;  // above U+10FFFF
    } else {
      return -1;
    }
    if (end - p < more || p[0] < low || p[0] > top) return -1;
    for (int k = 1; k < more; ++k)
      if (p[k] < 0x80 || p[k] > 0xBF) return -1;
    p += more;
  }
  return high ? 1 : 0;
}

}  // namespace

bool IsUtf8Text(std::string_view bytes) {
  if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) return true;
  return Utf8Check(bytes) > 0;
}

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

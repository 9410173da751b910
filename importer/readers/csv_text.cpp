#include "readers/csv_text.h"

#include "plat/text.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool IsUtf8Text(std::string_view bytes) {
  if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) return true;
  bool high = false;
  for (char c : bytes) high = high || static_cast<unsigned char>(c) >= 0x80;
  return high && plat::ToUtf8(plat::FromUtf8(bytes)) == bytes;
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

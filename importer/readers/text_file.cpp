#include "readers/text_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "readers/csv_text.h"
#include "plat/app/app_file.h"
#include "records/reader_results.h"

namespace {

void CutLines(TextLines& text, std::size_t bytes) {
  char* data = text.buffer.data();
  const auto feeds = static_cast<std::size_t>(std::count(data, data + bytes, '\n'));
  text.lines.reserve(feeds + 1);
  text.lines.push_back(data);
  for (std::size_t i = 0; i < bytes; ++i) {
    if (data[i] != '\n') continue;
    if (i > 0 && data[i - 1] == '\r')
      data[i - 1] = '\0';
    else
      data[i] = '\0';
    text.lines.push_back(data + i + 1);
  }
  const int last = text.lineFeeds();
  text.first = last;
  for (int i = 0; i < last; ++i) {
    if (*text.lines[i] != '\0') {
      text.first = i;
      break;
    }
  }
}

}  // namespace

int ReadTextLines(std::u16string_view path, TextLines& text, bool convertUtf8) {
  plat::AppFile file;
  if (!file.Open(path, plat::AppFile::ModeRead | plat::AppFile::ShareDenyNone))
    return ReaderCannotOpen;
  const std::int64_t size = file.GetLength();
  if (size < 0) return ReaderNoSize;
  if (static_cast<std::uint64_t>(size) >= std::numeric_limits<unsigned>::max() ||
      static_cast<std::uint64_t>(size) >= std::numeric_limits<std::size_t>::max() / 2)
    return ReaderNoMemory;
  try {
    text.buffer.assign(static_cast<std::size_t>(size) + 1, '\0');
    const unsigned bytes = file.Read(text.buffer.data(), static_cast<unsigned>(size));
    file.Close();
    if (bytes == 0) return ReaderNothingRead;
    text.buffer[bytes] = '\0';
    std::size_t length = bytes;
    if (const std::string_view read(text.buffer.data(), bytes); convertUtf8 && IsUtf8Text(read)) {
      const std::string converted = Utf8ToAnsiText(read, text.utf8Lines);
      text.buffer.assign(converted.begin(), converted.end());
      text.buffer.push_back('\0');
      length = converted.size();
    }
    CutLines(text, length);
  } catch (const std::bad_alloc&) {
    text = TextLines{};
    return ReaderNoMemory;
  }
  return 0;
}

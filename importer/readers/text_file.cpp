#include "readers/text_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "plat/app/app_file.h"
#include "records/reader_results.h"

namespace {

void CutLines(TextLines& text, std::size_t bytes) {
  char* data = text.buffer.data();
  const auto feeds = static_cast<std::size_t>(std::count(data, data + bytes, '\n'));
  // Feeds are counted first so that the pointer list is allocated once.
  text.lines.reserve(feeds + 1);
  text.lines.push_back(data);
  char* const end = data + bytes;
  for (char* feed = data; (feed = static_cast<char*>(std::memchr(feed, '\n', end - feed))) != nullptr; ++feed) {
    // For "\r\n" the zero replaces the '\r' and the '\n' stays behind it, outside both lines.
    if (feed > data && feed[-1] == '\r')
      feed[-1] = '\0';
    else
      *feed = '\0';
    text.lines.push_back(feed + 1);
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

int ReadTextLines(std::u16string_view path, TextLines& text) {
  plat::AppFile file;
  if (!file.Open(path, plat::AppFile::ModeRead | plat::AppFile::ShareDenyNone)) return ReaderCannotOpen;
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
    CutLines(text, bytes);
  } catch (const std::bad_alloc&) {
    text = TextLines{};
    return ReaderNoMemory;
  }
  return 0;
}

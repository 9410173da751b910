#include "readers/line_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "readers/csv_text.h"
#include "records/reader_results.h"

namespace {

// Small enough to stay in the cache, large enough that the reads cost little.
constexpr std::size_t BlockBytes = 256 * 1024;

// Counted in runs of at most 255 bytes into a byte-wide sum, which the
// compiler turns into whole-register compares.
int CountLineFeeds(std::string_view bytes) {
  int feeds = 0;
  for (std::size_t at = 0; at < bytes.size(); at += 255) {
    const std::size_t end = std::min(bytes.size(), at + 255);
    unsigned char run = 0;
    for (std::size_t i = at; i < end; ++i) run = static_cast<unsigned char>(run + (bytes[i] == '\n'));
    feeds += run;
  }
  return feeds;
}

bool IsAscii(std::string_view bytes) {
  std::uint64_t any = 0;
  std::size_t at = 0;
  for (std::uint64_t word; at + 8 <= bytes.size(); at += 8) {
    std::memcpy(&word, bytes.data() + at, 8);
    any |= word;
  }
  for (; at < bytes.size(); ++at) any |= static_cast<unsigned char>(bytes[at]);
  return (any & 0x8080808080808080u) == 0;
}

}  // namespace

int LineStream::Open(std::u16string_view path) {
  if (!file_.Open(path, plat::AppFile::ModeRead | plat::AppFile::ShareDenyNone)) return ReaderCannotOpen;
  const std::int64_t size = file_.GetLength();
  if (size < 0) return ReaderNoSize;
  if (static_cast<std::uint64_t>(size) >= std::numeric_limits<unsigned>::max() ||
      static_cast<std::uint64_t>(size) >= std::numeric_limits<std::size_t>::max() / 2)
    return ReaderNoMemory;
  size_ = left_ = static_cast<std::uint64_t>(size);
  Utf8Scan scan;
  try {
    buffer_.resize(BlockBytes);
    if (!Fill()) return ReaderNothingRead;
    const std::string_view first(buffer_.data(), end_);
    scan.add(first);
    const std::uint64_t feeds = CountLineFeeds(first);
    // Settled by the first block: its lines are the first ones, and the
    // line feeds of the rest are as many as its own suggest.
    if (scan.decided() || left_ == 0) {
      utf8_ = scan.isUtf8();
      const std::uint64_t rest = feeds * left_ / first.size();
      expectedFeeds_ = static_cast<int>(std::min<std::uint64_t>(feeds + rest + rest / 8, size_));
      ready_ = 0;
      if (utf8_) Convert();
      else ready_ = end_;
      return 0;
    }
    // Read on until the answer is known; the line feeds of what is left are
    // as many as those read suggest.
    std::uint64_t read = first.size(), counted = feeds;
    for (begin_ = end_; !scan.decided() && Fill(); begin_ = end_) {
      const std::string_view block(buffer_.data(), end_);
      read += block.size();
      counted += CountLineFeeds(block);
      scan.add(block);
    }
    const std::uint64_t rest = left_ == 0 ? 0 : counted * left_ / read;
    expectedFeeds_ = static_cast<int>(std::min<std::uint64_t>(counted + rest + rest / 8, size_));
  } catch (const std::bad_alloc&) {
    return ReaderNoMemory;
  }
  utf8_ = scan.isUtf8();
  return Rewind() ? 0 : ReaderCannotOpen;
}

bool LineStream::Rewind() {
  begin_ = ready_ = end_ = 0;
  left_ = size_;
  index_ = -1;
  return file_.SeekToBegin();
}

void LineStream::Convert() {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  char* const data = buffer_.data();
  std::size_t from = ready_;
  if (converted_ == 0 && from == 0 && std::string_view(data, end_).substr(0, 3) == ByteOrderMark) from = 3;
  // Whole lines, and at the end the rest too.
  std::size_t last = end_;
  if (left_ > 0) {
    const void* feed = memrchr(data + from, '\n', end_ - from);
    if (!feed) return;
    last = static_cast<std::size_t>(static_cast<const char*>(feed) - data) + 1;
  }
  std::size_t write = ready_;
  while (from < last) {
    const char* const feed = static_cast<const char*>(std::memchr(data + from, '\n', last - from));
    const std::size_t lineEnd = feed ? static_cast<std::size_t>(feed - data) : last;
    const std::string_view line(data + from, lineEnd - from);
    if (IsAscii(line)) {
      std::memmove(data + write, line.data(), line.size());
      write += line.size();
    } else {
      // Converted over itself: the line as written is kept until it is known to fit.
      original_.assign(line);
      const AnsiLine ansi = Utf8LineToAnsi(original_, data + write);
      if (!ansi.fits) lossy_[converted_] = original_;
      write += ansi.length;
    }
    if (feed) data[write++] = '\n';
    from = lineEnd + (feed ? 1 : 0);
    ++converted_;
  }
  std::memmove(data + write, data + last, end_ - last);
  end_ -= last - write;
  ready_ = write;
}

bool LineStream::Fill(std::size_t keep) {
  if (left_ == 0) return false;
  std::memmove(buffer_.data(), buffer_.data() + keep, end_ - keep);
  end_ -= keep;
  ready_ -= keep;
  begin_ -= keep;
  // A line longer than the buffer: room for more of it.
  if (buffer_.size() - end_ < BlockBytes / 2) buffer_.resize(2 * buffer_.size());
  const std::size_t room = std::min<std::uint64_t>(buffer_.size() - end_, left_);
  const unsigned got = file_.Read(buffer_.data() + end_, static_cast<unsigned>(room));
  if (got == 0) {
    left_ = 0;
    if (utf8_) Convert();
    return false;
  }
  end_ += got;
  left_ = got < room ? 0 : left_ - got;
  if (utf8_) Convert();
  else ready_ = end_;
  return true;
}

char* LineStream::NextLine() {
  for (;;) {
    char* const line = buffer_.data() + begin_;
    if (auto* feed = static_cast<char*>(std::memchr(line, '\n', ready_ - begin_))) {
      char* const end = feed > line && feed[-1] == '\r' ? feed - 1 : feed;
      *end = '\0';
      lineEnd_ = static_cast<std::size_t>(end - buffer_.data());
      feed_ = static_cast<std::size_t>(feed - buffer_.data());
      begin_ = feed_ + 1;
      ++index_;
      return line;
    }
    if (!Fill()) return nullptr;
  }
}

bool LineStream::JoinNextLine(char** fields, int open) {
  while (!std::memchr(buffer_.data() + begin_, '\n', ready_ - begin_)) {
    // Only the record's fields are kept: nothing of its line before them is needed.
    const std::size_t keep = static_cast<std::size_t>(fields[0] - buffer_.data());
    std::vector<std::size_t> offsets;
    for (int i = 0; i <= open; ++i) offsets.push_back(static_cast<std::size_t>(fields[i] - buffer_.data()) - keep);
    if (!Fill(keep)) return false;
    for (int i = 0; i <= open; ++i) fields[i] = buffer_.data() + offsets[static_cast<std::size_t>(i)];
    lineEnd_ -= keep, feed_ -= keep;
  }
  // The rest of the line moves up to the line feed, which becomes the blank;
  // the next line follows it.
  const std::size_t from = static_cast<std::size_t>(fields[open] - buffer_.data());
  const std::size_t length = lineEnd_ - from;
  std::memmove(buffer_.data() + feed_ - length, buffer_.data() + from, length);
  buffer_[feed_] = ' ';
  fields[open] = buffer_.data() + feed_ - length;
  NextLine();
  return true;
}

char* LineStream::Tail() {
  buffer_[ready_] = '\0';  // at most the string's own terminator
  return buffer_.data() + begin_;
}

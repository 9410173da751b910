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
  begin_ = end_ = 0;
  left_ = size_;
  index_ = -1;
  return file_.SeekToBegin();
}

std::size_t LineStream::Convert(char* line, std::size_t length, int index) {
  const std::string_view text(line, length);
  if (IsAscii(text)) return length;
  // Converted over itself: the line as written is kept until it is known to fit.
  original_.assign(text);
  const AnsiLine ansi = Utf8LineToAnsi(original_, line);
  if (!ansi.fits) lossy_[index] = original_;
  return ansi.length;
}

void LineStream::SkipByteOrderMark() {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (markSkipped_ || end_ - begin_ < ByteOrderMark.size()) return;
  markSkipped_ = true;
  if (std::string_view(buffer_.data() + begin_, ByteOrderMark.size()) == ByteOrderMark) begin_ += ByteOrderMark.size();
}

bool LineStream::Fill(std::size_t keep) {
  if (left_ == 0) return false;
  std::memmove(buffer_.data(), buffer_.data() + keep, end_ - keep);
  end_ -= keep;
  begin_ -= keep;
  // A line longer than the buffer: room for more of it.
  if (buffer_.size() - end_ < BlockBytes / 2) buffer_.resize(2 * buffer_.size());
  const std::size_t room = std::min<std::uint64_t>(buffer_.size() - end_, left_);
  const unsigned got = file_.Read(buffer_.data() + end_, static_cast<unsigned>(room));
  if (got == 0) {
    left_ = 0;
    return false;
  }
  end_ += got;
  left_ = got < room ? 0 : left_ - got;
  return true;
}

char* LineStream::NextLine() {
  for (;;) {
    if (utf8_) SkipByteOrderMark();
    char* const line = buffer_.data() + begin_;
    if (auto* feed = static_cast<char*>(std::memchr(line, '\n', end_ - begin_))) {
      // A UTF-8 line is converted where it lies; its end moves up.
      char* text = utf8_ ? line + Convert(line, static_cast<std::size_t>(feed - line), index_ + 1) : feed;
      char* const end = text > line && text[-1] == '\r' ? text - 1 : text;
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
  while (!std::memchr(buffer_.data() + begin_, '\n', end_ - begin_)) {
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
  if (utf8_) SkipByteOrderMark();
  char* const tail = buffer_.data() + begin_;
  const std::size_t length = utf8_ ? Convert(tail, end_ - begin_, index_ + 1) : end_ - begin_;
  tail[length] = '\0';  // at most the string's own terminator
  return tail;
}

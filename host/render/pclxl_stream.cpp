#include "render/pclxl_stream.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view LittleEndianHeader = ") HP-PCL XL;";
constexpr std::string_view BigEndianHeader = "( HP-PCL XL;";
constexpr std::string_view Uel = "\x1B%-12345X";
constexpr unsigned char BeginPage = 0x43;

class TagReader {
 public:
  TagReader(std::string_view bytes, std::size_t at, bool bigEndian) : bytes_(bytes), at_(at), bigEndian_(bigEndian) {}

  std::size_t at() const { return at_; }
  bool done() const { return at_ >= bytes_.size(); }
  unsigned char peek() const { return static_cast<unsigned char>(bytes_[at_]); }
  bool skip(std::uint64_t count) {
    if (count > bytes_.size() - at_) return false;
    at_ += static_cast<std::size_t>(count);
    return true;
  }
  bool number(int width, std::uint64_t& value) {
    if (static_cast<std::size_t>(width) > bytes_.size() - at_) return false;
    value = 0;
    for (int i = 0; i < width; ++i) {
      const auto byte =
          static_cast<unsigned char>(bytes_[at_ + static_cast<std::size_t>(bigEndian_ ? i : width - 1 - i)]);
      value = (value << 8) | byte;
    }
    at_ += static_cast<std::size_t>(width);
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t at_;
  bool bigEndian_;
};

// Element width of the data types 0xC0..0xC5 and of their arrays, pairs and
// boxes: ubyte, uint16, uint32, sint16, sint32, real32.
constexpr int ElementWidth(unsigned char low) {
  constexpr int widths[] = {1, 2, 4, 2, 4, 4};
  return low < 6 ? widths[low] : 0;
}

constexpr bool IsWhiteSpace(unsigned char tag) { return tag == 0x00 || (tag >= 0x09 && tag <= 0x0D) || tag == 0x20; }

// The bytes that follow each tag of a fixed size (whitespace, operators,
// single values, pairs, boxes, attribute ids); -1 for the others.
constexpr std::array<signed char, 256> FixedSizes = [] {
  std::array<signed char, 256> sizes{};
  for (int tag = 0; tag < 256; ++tag) {
    const auto t = static_cast<unsigned char>(tag);
    sizes[t] = IsWhiteSpace(t) || (t >= 0x41 && t <= 0xBF) ? 0
               : t >= 0xC0 && t <= 0xC5                    ? static_cast<signed char>(ElementWidth(t - 0xC0))
               : t >= 0xD0 && t <= 0xD5                    ? static_cast<signed char>(2 * ElementWidth(t - 0xD0))
               : t >= 0xE0 && t <= 0xE5                    ? static_cast<signed char>(4 * ElementWidth(t - 0xE0))
               : t == 0xF8                                 ? 1
               : t == 0xF9                                 ? 2
                                                           : -1;
  }
  return sizes;
}();

enum class Step { Done, CutOff, Unknown };

Step Walked(bool whole) { return whole ? Step::Done : Step::CutOff; }

// Walks one tag that is not of a fixed size and what belongs to it.
Step SkipTag(TagReader& reader) {
  const unsigned char tag = reader.peek();
  reader.skip(1);
  std::uint64_t value = 0;
  if (tag >= 0xC8 && tag <= 0xCD) {
    // An array: its length is a ubyte or uint16 value of its own.
    if (reader.done()) return Step::CutOff;
    const unsigned char lengthTag = reader.peek();
    if (lengthTag != 0xC0 && lengthTag != 0xC1) return Step::Unknown;
    reader.skip(1);
    return Walked(reader.number(lengthTag == 0xC0 ? 1 : 2, value) &&
                  reader.skip(value * static_cast<std::uint64_t>(ElementWidth(tag - 0xC8))));
  }
  if (tag == 0xFA) return Walked(reader.number(4, value) && reader.skip(value));
  if (tag == 0xFB) return Walked(reader.number(1, value) && reader.skip(value));
  return Step::Unknown;
}

// Whether the bytes begin with the text, or may still: they are a part of it.
enum class Match { Yes, Maybe, No };

Match Begins(std::string_view bytes, std::string_view text) {
  if (bytes.starts_with(text)) return Match::Yes;
  return text.starts_with(bytes) ? Match::Maybe : Match::No;
}

// Ghostscript puts a UEL and PJL lines in front of the stream; each such
// line ends in LF. Yes with the header's position in `at`.
Match HeaderPosition(std::string_view bytes, std::size_t& at) {
  at = 0;
  const Match uel = Begins(bytes, Uel);
  if (uel == Match::Maybe) return Match::Maybe;
  if (uel == Match::Yes) at = Uel.size();
  for (;;) {
    const std::string_view rest = bytes.substr(at);
    const Match little = Begins(rest, LittleEndianHeader), big = Begins(rest, BigEndianHeader);
    if (little == Match::Yes || big == Match::Yes) return Match::Yes;
    const Match pjl = Begins(rest, "@PJL");
    if (pjl != Match::Yes)
      return pjl == Match::Maybe || little == Match::Maybe || big == Match::Maybe ? Match::Maybe : Match::No;
    const std::size_t lineEnd = bytes.find('\n', at);
    if (lineEnd == std::string_view::npos) return Match::Maybe;
    at = lineEnd + 1;
  }
}

}  // namespace

bool StartsWithPclXlHeader(std::string_view bytes) {
  return bytes.starts_with(LittleEndianHeader) || bytes.starts_with(BigEndianHeader);
}

bool StartsWithPclXlStream(std::string_view bytes) {
  std::size_t at = 0;
  return HeaderPosition(bytes, at) == Match::Yes;
}

std::optional<PclXlStream> FindPclXlStream(std::string_view bytes) {
  PclXlWalk walk;
  walk.walk(bytes);
  return walk.stream();
}

PclXlWalk::State PclXlWalk::walk(std::string_view bytes) {
  if (state_ == State::Ended || state_ == State::Malformed) return state_;
  if (!inStream_) {
    std::size_t header = 0;
    const Match found = HeaderPosition(bytes, header);
    if (found != Match::Yes) return state_ = found == Match::No ? State::Malformed : State::Partial;
    const std::size_t headerEnd = bytes.find('\n', header);
    if (headerEnd == std::string_view::npos) return state_ = State::Partial;
    inStream_ = true;
    bigEndian_ = bytes[header] == '(';
    stream_.begin = header;
    at_ = headerEnd + 1;
  }
  // Most tags are of a fixed size or short ubyte arrays: walked here, the others by SkipTag.
  const auto* const first = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* const end = first + bytes.size();
  const unsigned char* at = first + at_;
  int pages = stream_.pages;
  state_ = State::Whole;
  while (at < end && *at != 0x1B) {
    const unsigned char tag = *at;
    const std::ptrdiff_t left = end - at - 1;
    // A point pair or short ubyte array, the attribute id it belongs to and
    // the operator after them are most of every page: taken as one step
    // where they stand whole, each tag found by a predicted branch without
    // waiting for a table.
    const unsigned char* value = nullptr;
    if ((tag == 0xD1 || tag == 0xD3) && left >= 4)
      value = at + 5;
    else if (tag == 0xC8 && left >= 2 && at[1] == 0xC0 && at[2] <= left - 2)
      value = at + 3 + at[2];
    if (value) {
      at = value;
      if (end - at >= 3 && at[0] == 0xF8 && at[2] >= 0x41 && at[2] <= 0xBF) {
        pages += at[2] == BeginPage ? 1 : 0;
        at += 3;
      }
      continue;
    }
    // Operators and attribute ids standing elsewhere are the next commonest.
    if (tag >= 0x41 && tag <= 0xBF) {
      ++at;
      pages += tag == BeginPage ? 1 : 0;
      continue;
    }
    if (tag == 0xF8 && left >= 1) {
      at += 2;
      continue;
    }
    if (const int size = FixedSizes[tag]; size >= 0) {
      if (size > left) {
        state_ = State::Partial;
        break;
      }
      at += size + 1;
      continue;
    }
    TagReader reader(bytes, static_cast<std::size_t>(at - first), bigEndian_);
    const Step step = SkipTag(reader);
    if (step != Step::Done) {
      state_ = step == Step::CutOff ? State::Partial : State::Malformed;
      break;
    }
    at = first + reader.at();
  }
  at_ = static_cast<std::size_t>(at - first);
  stream_.pages = pages;
  stream_.end = at_;
  if (state_ == State::Whole && at < end) {
    const Match uel = Begins(bytes.substr(at_), Uel);
    state_ = uel == Match::Yes ? State::Ended : uel == Match::Maybe ? State::Partial : State::Malformed;
  }
  return state_;
}

std::optional<PclXlStream> PclXlWalk::stream() const {
  if (state_ != State::Whole && state_ != State::Ended) return std::nullopt;
  return stream_;
}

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
      const auto byte = static_cast<unsigned char>(bytes_[at_ + static_cast<std::size_t>(bigEndian_ ? i : width - 1 - i)]);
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

// Walks one tag and what belongs to it. False for a tag PCL XL does not know
// or data that runs past the end.
bool SkipTag(TagReader& reader, int& pages) {
  const unsigned char tag = reader.peek();
  reader.skip(1);
  if (const int size = FixedSizes[tag]; size >= 0) {
    if (tag == BeginPage) ++pages;
    return reader.skip(static_cast<std::uint64_t>(size));
  }
  std::uint64_t value = 0;
  if (tag >= 0xC8 && tag <= 0xCD) {
    // An array: its length is a ubyte or uint16 value of its own.
    if (reader.done()) return false;
    const unsigned char lengthTag = reader.peek();
    if (lengthTag != 0xC0 && lengthTag != 0xC1) return false;
    reader.skip(1);
    return reader.number(lengthTag == 0xC0 ? 1 : 2, value) &&
           reader.skip(value * static_cast<std::uint64_t>(ElementWidth(tag - 0xC8)));
  }
  if (tag == 0xFA) return reader.number(4, value) && reader.skip(value);
  if (tag == 0xFB) return reader.number(1, value) && reader.skip(value);
  return false;
}

// Ghostscript puts a UEL and PJL lines in front of the stream; each such
// line ends in LF.
std::optional<std::size_t> HeaderPosition(std::string_view bytes) {
  std::size_t at = 0;
  if (bytes.substr(0, Uel.size()) == Uel) at = Uel.size();
  while (at < bytes.size() && !StartsWithPclXlHeader(bytes.substr(at))) {
    if (bytes.substr(at, 4) != "@PJL") return std::nullopt;
    const std::size_t lineEnd = bytes.find('\n', at);
    if (lineEnd == std::string_view::npos) return std::nullopt;
    at = lineEnd + 1;
  }
  if (at >= bytes.size()) return std::nullopt;
  return at;
}

}  // namespace

bool StartsWithPclXlHeader(std::string_view bytes) {
  return bytes.starts_with(LittleEndianHeader) || bytes.starts_with(BigEndianHeader);
}

bool StartsWithPclXlStream(std::string_view bytes) { return HeaderPosition(bytes).has_value(); }

std::optional<PclXlStream> FindPclXlStream(std::string_view bytes) {
  const std::optional<std::size_t> header = HeaderPosition(bytes);
  if (!header) return std::nullopt;
  const std::size_t headerEnd = bytes.find('\n', *header);
  if (headerEnd == std::string_view::npos) return std::nullopt;

  PclXlStream stream;
  stream.begin = *header;
  const bool bigEndian = bytes[*header] == '(';
  // Most tags are of a fixed size or short ubyte arrays: walked here, the others by SkipTag.
  const auto* const first = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* const end = first + bytes.size();
  const unsigned char* at = first + headerEnd + 1;
  while (at < end && *at != 0x1B) {
    const unsigned char tag = *at;
    const std::ptrdiff_t left = end - at - 1;
    // Operators, attribute ids and point pairs are most of every page: a
    // predicted branch each finds the next tag without waiting for a table.
    if (tag >= 0x41 && tag <= 0xBF) {
      ++at;
      stream.pages += tag == BeginPage ? 1 : 0;
      continue;
    }
    if (tag == 0xF8 && left >= 1) {
      at += 2;
      continue;
    }
    if ((tag == 0xD1 || tag == 0xD3) && left >= 4) {
      at += 5;
      continue;
    }
    if (const int size = FixedSizes[tag]; size >= 0) {
      if (size > left) return std::nullopt;
      at += size + 1;
      stream.pages += tag == BeginPage ? 1 : 0;
      continue;
    }
    if (tag == 0xC8 && left >= 2 && at[1] == 0xC0 && at[2] <= left - 2) {
      at += 3 + at[2];
      continue;
    }
    TagReader reader(bytes, static_cast<std::size_t>(at - first), bigEndian);
    if (!SkipTag(reader, stream.pages)) return std::nullopt;
    at = first + reader.at();
  }
  stream.end = static_cast<std::size_t>(at - first);
  if (stream.end < bytes.size() && bytes.substr(stream.end, Uel.size()) != Uel) return std::nullopt;
  return stream;
}

// Internal: the texts of the list controls' items. A text whose every
// character is below U+0100 is kept one byte a character, any other in
// UTF-16; both kinds in segments that never move, so that an item's text
// stays where it was written until the store is rewritten, and a list of a
// million lines is written once, on huge pages, without a copy.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::detail {

// One item's text in either form, read as UTF-16 units.
class ListText {
 public:
  ListText(std::string_view narrow) : narrow_(narrow.data()), size_(narrow.size()) {}
  ListText(std::u16string_view wide) : wide_(wide.data()), size_(wide.size()) {}

  std::size_t size() const { return size_; }
  // One byte a character, else null.
  const char* narrow() const { return narrow_; }
  char16_t operator[](std::size_t i) const {
    return wide_ ? wide_[i] : static_cast<char16_t>(static_cast<unsigned char>(narrow_[i]));
  }
  ListText prefix(std::size_t length) const {
    const std::size_t n = length < size_ ? length : size_;
    return wide_ ? ListText(std::u16string_view(wide_, n)) : ListText(std::string_view(narrow_, n));
  }
  // Copies the units to out (room for size()), without a terminator.
  void copy(char16_t* out) const;
  std::u16string str() const;

 private:
  const char* narrow_ = nullptr;
  const char16_t* wide_ = nullptr;
  std::size_t size_;
};

// Case-insensitive comparison as plat::CompareNoCase makes it, of texts in either form.
int CompareNoCase(ListText a, ListText b);
bool StartsWithNoCase(ListText text, ListText prefix);

// Whether every unit of text is below U+0100.
bool IsNarrow(std::u16string_view text);

// Texts of one width, appended; each found again by the position add gave.
template <class Char>
class TextSegments {
 public:
  TextSegments() = default;
  TextSegments(const TextSegments&) = delete;
  TextSegments& operator=(const TextSegments&) = delete;
  TextSegments(TextSegments&& other) noexcept { swap(other); }
  TextSegments& operator=(TextSegments&& other) noexcept {
    swap(other);
    return *this;
  }
  ~TextSegments() { clear(); }

  std::uint32_t add(std::basic_string_view<Char> text);
  std::basic_string_view<Char> at(std::uint32_t position, std::size_t length) const {
    return {segments_[position >> OffsetBits].data + (position & OffsetMask), length};
  }
  // The units written since the last clear, erased ones included.
  std::size_t written() const { return written_; }
  void clear();
  void swap(TextSegments& other) noexcept {
    segments_.swap(other.segments_);
    std::swap(written_, other.written_);
  }

 private:
  static constexpr unsigned OffsetBits = 21;
  static constexpr std::uint32_t OffsetMask = (1u << OffsetBits) - 1;
  // A segment of this many bytes is one huge page; the first ones are small
  // so that a short list stays small.
  static constexpr std::size_t LargestUnits = (std::size_t{2} << 20) / sizeof(Char);
  static constexpr std::size_t FirstUnits = 256;

  struct Segment {
    Char* data;
    std::size_t capacity;
    std::size_t used;
  };
  std::vector<Segment> segments_;
  std::size_t written_ = 0;
};

extern template class TextSegments<char>;
extern template class TextSegments<char16_t>;

// One-byte texts that a source keeps in storage of its own for as long as
// the list holds them: only where each one is. Positions as TextSegments
// gives them, each relative to a block start noted on the way.
class SharedTexts {
 public:
  // False when there are too many blocks to say where text is: it is then copied.
  bool refer(std::string_view text, std::uint32_t& position);
  std::string_view at(std::uint32_t position, std::size_t length) const {
    return {starts_[position >> OffsetBits] + (position & OffsetMask), length};
  }
  void clear() { starts_.clear(); }

 private:
  static constexpr unsigned OffsetBits = 21;
  static constexpr std::uint32_t OffsetMask = (1u << OffsetBits) - 1;
  std::vector<const char*> starts_;
};

}  // namespace plat::detail

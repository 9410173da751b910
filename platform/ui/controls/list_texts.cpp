#include "list_texts.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "plat/large_memory.h"
#include "plat/text.h"

namespace plat::detail {

void ListText::copy(char16_t* out) const {
  if (wide_)
    std::copy(wide_, wide_ + size_, out);
  else
    std::transform(narrow_, narrow_ + size_, out, [](char c) { return char16_t(static_cast<unsigned char>(c)); });
}

std::u16string ListText::str() const {
  std::u16string text(size_, u'\0');
  copy(text.data());
  return text;
}

namespace {

// CharUpper, without a call for the equal units and ASCII that make up most of a list.
char16_t Upper(char16_t c) {
  if (c < 0x80) return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c;
  return CharUpper(c);
}

}  // namespace

int CompareNoCase(ListText a, ListText b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  // Equal bytes are equal characters: passed over eight at a time.
  if (a.narrow() && b.narrow())
    while (i + 8 <= n && std::memcmp(a.narrow() + i, b.narrow() + i, 8) == 0) i += 8;
  // Goes on at the first block of eight that differs, or at the tail of fewer than eight.
  for (; i < n; ++i) {
    const char16_t ca = a[i], cb = b[i];
    if (ca == cb) continue;
    const char16_t ua = Upper(ca), ub = Upper(cb);
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  // The common part is equal, so the shorter text comes first: "List" before "listing".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool StartsWithNoCase(ListText text, ListText prefix) {
  return text.size() >= prefix.size() && CompareNoCase(text.prefix(prefix.size()), prefix) == 0;
}

bool IsNarrow(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x100; });
}

template <class Char>
std::uint32_t TextSegments<Char>::add(std::basic_string_view<Char> text) {
  // A text longer than a segment has one of its own, which takes nothing after it.
  const auto fits = [&](const Segment& s) { return s.used <= OffsetMask && s.capacity - s.used >= text.size(); };
  // An offset must fit in 21 bits. Once 2097152 units are used, even an empty text needs a new
  // segment, or its offset would spill into the segment number.
  if (segments_.empty() || !fits(segments_.back())) {
    // Eleven bits are left for the number, hence at most 2048 segments.
    if (segments_.size() > (std::uint32_t(-1) >> OffsetBits)) throw std::bad_alloc();
    const std::size_t next = segments_.empty() ? FirstUnits : std::min(2 * segments_.back().capacity, LargestUnits);
    const std::size_t capacity = std::max(next, text.size());
    auto* data = static_cast<Char*>(AllocateLarge(capacity * sizeof(Char)));
    if (!data) throw std::bad_alloc();
    segments_.push_back({data, capacity, 0});
  }
  Segment& last = segments_.back();
  // Segment 3 at offset 10 gives 3 * 2097152 + 10 = 6291466.
  const auto position = static_cast<std::uint32_t>(((segments_.size() - 1) << OffsetBits) | last.used);
  text.copy(last.data + last.used, text.size());
  last.used += text.size();
  written_ += text.size();
  return position;
}

template <class Char>
void TextSegments<Char>::clear() {
  for (const Segment& segment : segments_) FreeLarge(segment.data, segment.capacity * sizeof(Char));
  segments_.clear();
  written_ = 0;
}

// The bodies of add and clear are only here, so another character type needs its own
// instantiation.
template class TextSegments<char>;
template class TextSegments<char16_t>;

bool SharedTexts::refer(std::string_view text, std::uint32_t& position) {
  const auto at = reinterpret_cast<std::uintptr_t>(text.data());
  const auto last = starts_.empty() ? 0 : reinterpret_cast<std::uintptr_t>(starts_.back());
  // A new block begins when text lies before the last start or more than 2097151 bytes after it.
  // Texts passed in rising address order therefore share starts. Only a text's beginning has to be
  // in reach, not its end.
  if (starts_.empty() || at < last || at - last > OffsetMask) {
    if (starts_.size() > (std::uint32_t(-1) >> OffsetBits)) return false;
    starts_.push_back(text.data());
    position = static_cast<std::uint32_t>((starts_.size() - 1) << OffsetBits);
    return true;
  }
  position = static_cast<std::uint32_t>(((starts_.size() - 1) << OffsetBits) | (at - last));
  return true;
}

}  // namespace plat::detail

#include "list_items.h"

#include <algorithm>
#include <new>

namespace plat::detail {
namespace {

// What an item's length can hold.
constexpr std::size_t MaxTextUnits = std::size_t{1} << 29;

// A text searched for, one byte a character when it can be: compared with
// the items, most of which are kept so, it then goes eight bytes at a time.
class SearchedText {
 public:
  explicit SearchedText(std::u16string_view text) : text_(text) {
    if (!IsNarrow(text)) return;
    narrow_.resize(text.size());
    std::transform(text.begin(), text.end(), narrow_.begin(), [](char16_t c) { return static_cast<char>(c); });
    text_ = ListText(std::string_view(narrow_));
  }
  operator ListText() const { return text_; }

 private:
  std::string narrow_;
  ListText text_;
};

}  // namespace

ListItems::Located ListItems::locate(int index) const {
  const auto [chunk, first] = counts_.locate(index);
  return {chunk, first, static_cast<int>(chunks_[chunk].items.size())};
}

ListItems::Item& ListItems::item(int index) {
  const Located at = locate(index);
  return chunks_[at.chunk].items[static_cast<std::size_t>(index - at.first)];
}

const ListItems::Item& ListItems::item(int index) const {
  const Located at = locate(index);
  return chunks_[at.chunk].items[static_cast<std::size_t>(index - at.first)];
}

ListText ListItems::text(int index) const { return textOf(item(index)); }

ListText ListItems::textNear(int index, Located& near) const {
  if (!near.holds(index)) near = locate(index);
  return textOf(chunks_[near.chunk].items[static_cast<std::size_t>(index - near.first)]);
}

void ListItems::setSelected(int index, bool selected) {
  Item& changed = item(index);
  if (changed.selected == selected) return;
  changed.selected = selected;
  selected_ += selected ? 1 : -1;
}

void ListItems::setAllSelected(bool selected) {
  for (Chunk& chunk : chunks_)
    for (Item& item : chunk.items) item.selected = selected;
  selected_ = selected ? count_ : 0;
}

int ListItems::selectedIndices(int capacity, int* out) const {
  int written = 0;
  // No further than the last selected item.
  capacity = std::min(capacity, selected_);
  int first = 0;
  for (std::size_t c = 0; c < chunks_.size() && written < capacity && out; ++c) {
    const auto& items = chunks_[c].items;
    for (std::size_t i = 0; i < items.size() && written < capacity; ++i)
      if (items[i].selected) out[written++] = first + static_cast<int>(i);
    first += static_cast<int>(items.size());
  }
  return written;
}

int ListItems::sortedPosition(std::u16string_view searched) const {
  const SearchedText text(searched);
  if (!inOrder_) return probedPosition(text);
  // In a list in order the place after the equal items is the same however
  // it is searched: the end first, where a list filled in order adds, then
  // the chunk it falls in by the chunks' first items, then in that chunk.
  if (count_ == 0 || CompareNoCase(text, textOf(chunks_.back().items.back())) >= 0) return count_;
  const auto after = std::upper_bound(chunks_.begin(), chunks_.end(), text, [this](ListText t, const Chunk& chunk) {
    return CompareNoCase(t, textOf(chunk.items.front())) < 0;
  });
  if (after == chunks_.begin()) return 0;
  const auto chunk = static_cast<std::size_t>(after - chunks_.begin()) - 1;
  const auto& items = chunks_[chunk].items;
  const auto at = std::upper_bound(items.begin() + 1, items.end(), text,
                                   [this](ListText t, const Item& item) { return CompareNoCase(t, textOf(item)) < 0; });
  return counts_.itemsBefore(chunk) + static_cast<int>(at - items.begin());
}

int ListItems::probedPosition(ListText text) const {
  Located probed;
  int first = 0;
  int length = count_;
  while (length > 0) {
    const int half = length / 2;
    const int middle = first + half;
    if (CompareNoCase(text, textNear(middle, probed)) < 0) {
      length = half;
    } else {
      first = middle + 1;
      length -= half + 1;
    }
  }
  return first;
}

bool ListItems::inOrderAround(const Located& at, int position, ListText text) const {
  const auto& items = chunks_[at.chunk].items;
  const auto place = static_cast<std::size_t>(position - at.first);
  const Item* before = place > 0 ? &items[place - 1] : at.chunk > 0 ? &chunks_[at.chunk - 1].items.back() : nullptr;
  const Item* after = place < items.size()            ? &items[place]
                      : at.chunk + 1 < chunks_.size() ? &chunks_[at.chunk + 1].items.front()
                                                      : nullptr;
  return (!before || CompareNoCase(textOf(*before), text) <= 0) && (!after || CompareNoCase(text, textOf(*after)) <= 0);
}

void ListItems::insert(int position, std::u16string_view text) {
  // The end of the list goes to the last chunk, a new one when that is full,
  // so that a list filled in order is never split; any other index to the
  // chunk holding it.
  if (chunks_.empty() || (position == count_ && lastChunkFull())) startChunk();
  const Located at = position == count_
                         ? Located{chunks_.size() - 1, count_ - static_cast<int>(chunks_.back().items.size())}
                         : locate(position);
  inOrder_ = inOrder_ && inOrderAround(at, position, text);
  Chunk& target = chunks_[at.chunk];
  target.items.insert(target.items.begin() + (position - at.first), stored(text));
  ++count_;
  ++changes_;
  counts_.add(at.chunk, 1);
  if (target.items.size() > MaxChunkItems) split(at.chunk);
}

void ListItems::append(const ListItemSource& source) {
  const int added = source.count();
  ++changes_;
  std::string scratch;
  std::u16string wide;
  const bool keepsTexts = source.keepsTexts();
  for (int i = 0; i < added; ++i) {
    Item item{};
    if (const std::optional<std::string_view> narrow = source.latin1Text(i, scratch)) {
      const bool inScratch = narrow->data() >= scratch.data() && narrow->data() <= scratch.data() + scratch.size();
      if (keepsTexts && !inScratch && narrow->size() < MaxTextUnits && shared_.refer(*narrow, item.position)) {
        item.length = static_cast<std::uint32_t>(narrow->size());
        item.shared = true;
      } else {
        item = storedNarrow(*narrow);
      }
    } else {
      wide.clear();
      source.appendText(i, wide);
      item = stored(wide);
    }
    item.data = source.data(i);
    if (chunks_.empty() || lastChunkFull()) startChunk();
    auto& last = chunks_.back().items;
    const Item* before = !last.empty() ? &last.back()
                         : count_ > 0  ? &chunks_[chunks_.size() - 2].items.back()
                                       : nullptr;
    inOrder_ = inOrder_ && (!before || CompareNoCase(textOf(*before), textOf(item)) <= 0);
    last.push_back(item);
    counts_.add(chunks_.size() - 1, 1);
    ++count_;
  }
}

ListItems::Item ListItems::storedNarrow(std::string_view text) {
  // The length field has 29 bits: a text of exactly 2^29 units would be recorded with length 0.
  if (text.size() >= MaxTextUnits) throw std::bad_alloc();
  liveUnits_ += text.size();
  return {narrow_.add(text), static_cast<std::uint32_t>(text.size()), false, false, false, 0};
}

ListItems::Item ListItems::stored(std::u16string_view text) {
  if (!IsNarrow(text)) {
    if (text.size() >= MaxTextUnits) throw std::bad_alloc();
    liveUnits_ += text.size();
    return {wide_.add(text), static_cast<std::uint32_t>(text.size()), true, false, false, 0};
  }
  narrowed_.resize(text.size());
  // Loses nothing, since IsNarrow held: U+00E9 becomes the byte 0xE9, which ListText reads back as
  // U+00E9.
  std::transform(text.begin(), text.end(), narrowed_.begin(), [](char16_t c) { return static_cast<char>(c); });
  return storedNarrow(narrowed_);
}

// Copies from the old stores into new ones, giving items their new positions on the way. Shared
// texts lie outside both stores and keep theirs. The moves at the end swap, so the old segments
// are freed with the locals on return, and a ListText taken earlier from either store is then
// dangling.
void ListItems::rewriteTexts() {
  TextSegments<char> narrow;
  TextSegments<char16_t> wide;
  for (Chunk& chunk : chunks_) {
    for (Item& item : chunk.items) {
      if (item.shared) continue;
      item.position = item.wide ? wide.add(wide_.at(item.position, item.length))
                                : narrow.add(narrow_.at(item.position, item.length));
    }
  }
  narrow_ = std::move(narrow);
  wide_ = std::move(wide);
}

bool ListItems::lastChunkFull() const { return chunks_.back().items.size() >= MaxChunkItems; }

void ListItems::startChunk() {
  chunks_.emplace_back(blocks_);
  counts_.pushBack();
  chunks_.back().items.reserve(MaxChunkItems);
}

void ListItems::erase(int index) {
  const Located at = locate(index);
  Chunk& target = chunks_[at.chunk];
  const auto erased = target.items.begin() + (index - at.first);
  if (!erased->shared) liveUnits_ -= erased->length;
  if (erased->selected) --selected_;
  target.items.erase(erased);
  --count_;
  ++changes_;
  if (target.items.empty()) {
    chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(at.chunk));
    recount();
  } else {
    counts_.add(at.chunk, -1);
  }
  if (narrow_.written() + wide_.written() > 2 * liveUnits_ + 4096) rewriteTexts();
}

void ListItems::clear() {
  chunks_.clear();
  blocks_.release();
  counts_.clear();
  narrow_.clear();
  wide_.clear();
  shared_.clear();
  liveUnits_ = 0;
  count_ = 0;
  selected_ = 0;
  ++changes_;
  inOrder_ = true;
}

void ListItems::split(std::size_t chunk) {
  Chunk second(blocks_);
  auto& items = chunks_[chunk].items;
  const auto half = items.begin() + static_cast<std::ptrdiff_t>(items.size() / 2);
  second.items.assign(half, items.end());
  items.erase(half, items.end());
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, std::move(second));
  recount();
}

void ListItems::recount() {
  counts_.rebuild(chunks_.size(), [this](std::size_t chunk) { return chunks_[chunk].items.size(); });
}

int ListItems::find(int start, std::u16string_view text, bool exact) const {
  if (start < 0 || start >= count_) start = count_ - 1;
  if (inOrder_) return findInOrder(start, text, exact);
  const auto matches = [&](const Item& item) {
    const ListText candidate = textOf(item);
    return exact ? CompareNoCase(candidate, text) == 0 : StartsWithNoCase(candidate, text);
  };
  // From start + 1 to the end, then from the top to start.
  for (int from : {start + 1, 0}) {
    const int to = from == 0 ? start + 1 : count_;
    if (from >= to) continue;
    const Located located = locate(from);
    std::size_t c = located.chunk;
    auto at = static_cast<std::size_t>(from - located.first);
    for (int index = from; index < to; ++c, at = 0) {
      const Chunk& chunk = chunks_[c];
      for (; at < chunk.items.size() && index < to; ++at, ++index)
        if (matches(chunk.items[at])) return index;
    }
  }
  return -1;
}

int ListItems::findInOrder(int start, std::u16string_view text, bool exact) const {
  // Compared as far as the text goes (the whole item for an exact match):
  // in a list in order the items that match lie between these two bounds.
  Located probed;
  const auto order = [&](int index) {
    const ListText candidate = textNear(index, probed);
    return CompareNoCase(exact ? candidate : candidate.prefix(text.size()), text);
  };
  const auto partition = [&](auto before) {
    int first = 0;
    for (int length = count_; length > 0;) {
      const int half = length / 2;
      if (before(order(first + half))) {
        first += half + 1;
        length -= half + 1;
      } else {
        length = half;
      }
    }
    return first;
  };
  const int low = partition([](int o) { return o < 0; });
  const int high = partition([](int o) { return o <= 0; });
  if (low == high) return -1;
  const int next = std::max(low, start + 1);
  return next < high ? next : low;
}

}  // namespace plat::detail

#include "list_items.h"

#include <algorithm>
#include <new>

namespace plat::detail {
namespace {

// What an item's length can hold.
constexpr std::size_t MaxTextUnits = std::size_t{1} << 29;

}  // namespace

std::pair<std::size_t, std::size_t> ListItems::locate(int index) const {
  const auto after = std::upper_bound(firsts_.begin(), firsts_.end(), index);
  const auto chunk = static_cast<std::size_t>(after - firsts_.begin()) - 1;
  return {chunk, static_cast<std::size_t>(index - firsts_[chunk])};
}

ListItems::Item& ListItems::item(int index) {
  const auto [chunk, at] = locate(index);
  return chunks_[chunk].items[at];
}

const ListItems::Item& ListItems::item(int index) const {
  const auto [chunk, at] = locate(index);
  return chunks_[chunk].items[at];
}

ListText ListItems::text(int index) const { return textOf(item(index)); }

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
  for (std::size_t c = 0; c < chunks_.size() && written < capacity && out; ++c) {
    const auto& items = chunks_[c].items;
    for (std::size_t i = 0; i < items.size() && written < capacity; ++i)
      if (items[i].selected) out[written++] = firsts_[c] + static_cast<int>(i);
  }
  return written;
}

int ListItems::sortedPosition(std::u16string_view text) const {
  int first = 0;
  int length = count_;
  while (length > 0) {
    const int half = length / 2;
    const int middle = first + half;
    if (CompareNoCase(text, this->text(middle)) < 0) {
      length = half;
    } else {
      first = middle + 1;
      length -= half + 1;
    }
  }
  return first;
}

bool ListItems::inOrderAround(int position, ListText text) const {
  return (position == 0 || CompareNoCase(this->text(position - 1), text) <= 0) &&
         (position == count_ || CompareNoCase(text, this->text(position)) <= 0);
}

void ListItems::insert(int position, std::u16string_view text) {
  inOrder_ = inOrder_ && inOrderAround(position, text);
  // The end of the list goes to the last chunk, a new one when that is full,
  // so that a list filled in order is never split; any other index to the
  // chunk holding it.
  if (chunks_.empty() || (position == count_ && lastChunkFull())) startChunk();
  const auto [chunk, at] =
      position == count_ ? std::pair{chunks_.size() - 1, chunks_.back().items.size()} : locate(position);
  Chunk& target = chunks_[chunk];
  target.items.insert(target.items.begin() + static_cast<std::ptrdiff_t>(at), stored(text));
  ++count_;
  ++changes_;
  if (target.items.size() > MaxChunkItems) split(chunk);
  renumberFrom(chunk + 1);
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
      if (keepsTexts && !inScratch && narrow->size() < MaxTextUnits &&
          shared_.refer(*narrow, item.position)) {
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
    const Item* before =
        !last.empty() ? &last.back() : count_ > 0 ? &chunks_[chunks_.size() - 2].items.back() : nullptr;
    inOrder_ = inOrder_ && (!before || CompareNoCase(textOf(*before), textOf(item)) <= 0);
    last.push_back(item);
    ++count_;
  }
}

ListItems::Item ListItems::storedNarrow(std::string_view text) {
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
  std::transform(text.begin(), text.end(), narrowed_.begin(), [](char16_t c) { return static_cast<char>(c); });
  return storedNarrow(narrowed_);
}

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
  firsts_.push_back(count_);
  chunks_.back().items.reserve(MaxChunkItems);
}

void ListItems::erase(int index) {
  const auto [chunk, at] = locate(index);
  Chunk& target = chunks_[chunk];
  if (!target.items[at].shared) liveUnits_ -= target.items[at].length;
  if (target.items[at].selected) --selected_;
  target.items.erase(target.items.begin() + static_cast<std::ptrdiff_t>(at));
  --count_;
  ++changes_;
  if (target.items.empty()) {
    chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(chunk));
    firsts_.erase(firsts_.begin() + static_cast<std::ptrdiff_t>(chunk));
    renumberFrom(chunk);
  } else {
    renumberFrom(chunk + 1);
  }
  if (narrow_.written() + wide_.written() > 2 * liveUnits_ + 4096) rewriteTexts();
}

void ListItems::clear() {
  chunks_.clear();
  blocks_.release();
  firsts_.clear();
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
  firsts_.insert(firsts_.begin() + static_cast<std::ptrdiff_t>(chunk) + 1, 0);
}

void ListItems::renumberFrom(std::size_t chunk) {
  for (std::size_t c = std::max<std::size_t>(chunk, 1); c < chunks_.size(); ++c)
    firsts_[c] = firsts_[c - 1] + static_cast<int>(chunks_[c - 1].items.size());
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
    auto [c, at] = locate(from);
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
  const auto order = [&](int index) {
    const ListText candidate = this->text(index);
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

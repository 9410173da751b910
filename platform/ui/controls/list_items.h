// Internal: the items of the list controls, kept in chunks of at most a few
// hundred so that an insert or delete anywhere moves only one chunk, and an
// index is found through the chunks' counts (chunk_counts.h). The
// texts are in the list's text store (list_texts.h), not one allocation per
// item: a list of a million lines stays about as large as its text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chunk_blocks.h"
#include "chunk_counts.h"
#include "list_texts.h"
#include "plat/controls.h"
#include "plat/types.h"

namespace plat::detail {

class ListItems {
 public:
  ListItems() = default;
  ListItems(const ListItems&) = delete;
  ListItems& operator=(const ListItems&) = delete;

  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // Counts the changes of the items (insert, erase, clear, append): a view
  // that compares it knows whether it still shows the list.
  std::uint32_t changes() const { return changes_; }

  ListText text(int index) const;
  LParam data(int index) const { return item(index).data; }
  void setData(int index, LParam data) { item(index).data = data; }
  bool selected(int index) const { return item(index).selected; }
  void setSelected(int index, bool selected);
  void setAllSelected(bool selected);
  // Kept as the items change: a view reads the selection at every look.
  int selectedCount() const { return selected_; }
  // The selected indices, ascending, at most capacity of them; how many were written.
  int selectedIndices(int capacity, int* out) const;

  // Where a sorted list inserts text: after the items equal to it, so equal
  // texts keep their order of insertion. The probes are those of a binary
  // search over all indices, so that a list put out of order by an insert at
  // a given index still answers as it always has.
  int sortedPosition(std::u16string_view text) const;
  void insert(int position, std::u16string_view text);
  // Every item of the source at the end, each text written by the source
  // into the last chunk's pool.
  void append(const ListItemSource& source);
  void erase(int index);
  void clear();

  // Searches from the item after start to the end, then from the top up to and
  // including start (every item when start is not an index); -1 when none
  // matches. A list in order is searched by bisection: the matches are one run.
  int find(int start, std::u16string_view text, bool exact) const;

 private:
  // Large enough that the chunk index stays small, small enough that moving
  // the items behind an insert costs little.
  static constexpr std::size_t MaxChunkItems = 256;

  struct Item {
    std::uint32_t position;  // in the text store of its kind
    std::uint32_t length : 29;
    std::uint32_t wide : 1;      // UTF-16, else one byte a character
    std::uint32_t shared : 1;    // one byte a character, in the storage of the source that filled the list
    std::uint32_t selected : 1;  // multiple-selection list boxes only
    LParam data;
  };
  struct Chunk {
    explicit Chunk(ChunkBlocks& blocks) : items(ChunkAllocator<Item>(blocks)) {}
    std::vector<Item, ChunkAllocator<Item>> items;
  };

  // The chunk holding index and the index of its first item.
  struct Located {
    std::size_t chunk = 0;
    int first = 0;
    int size = 0;
    bool holds(int index) const { return index >= first && index < first + size; }
  };
  Located locate(int index) const;
  // The text of index, found from the chunk of the last probe when that
  // holds it: a search's probes, once they close in on a chunk, skip the index.
  ListText textNear(int index, Located& near) const;
  Item& item(int index);
  const Item& item(int index) const;
  ListText textOf(const Item& item) const {
    if (item.wide) return wide_.at(item.position, item.length);
    if (item.shared) return shared_.at(item.position, item.length);
    return narrow_.at(item.position, item.length);
  }
  // An item without data holding text, written to the store.
  Item stored(std::u16string_view text);
  Item storedNarrow(std::string_view text);
  // Writes the texts still in use to a new store once the erased ones
  // outweigh them, so that every erase costs constant time on average.
  void rewriteTexts();
  void split(std::size_t chunk);
  void startChunk();
  bool lastChunkFull() const;
  void recount();
  // Whether text at position, in the chunk located for it, keeps the list in order.
  bool inOrderAround(const Located& at, int position, ListText text) const;
  // The sorted position by the probes of a binary search over all indices.
  int probedPosition(ListText text) const;
  int findInOrder(int start, std::u16string_view text, bool exact) const;

  ChunkBlocks blocks_{MaxChunkItems * sizeof(Item)};  // before the chunks, which give their blocks back to it
  std::vector<Chunk> chunks_;
  ChunkCounts counts_;
  TextSegments<char> narrow_;
  TextSegments<char16_t> wide_;
  SharedTexts shared_;
  std::size_t liveUnits_ = 0;  // of the items' texts in the two stores
  std::string narrowed_;       // a text on its way to the narrow store
  int count_ = 0;
  int selected_ = 0;  // items selected
  std::uint32_t changes_ = 0;
  bool inOrder_ = true;  // every item no greater than the next, without regard to case
};

// Copies an item's text with its terminator into a caller's buffer large enough.
inline LResult CopyItemText(ListText text, LParam buffer) {
  if (auto* out = reinterpret_cast<char16_t*>(buffer)) {
    text.copy(out);
    out[text.size()] = u'\0';
  }
  return static_cast<LResult>(text.size());
}

}  // namespace plat::detail

// Internal: the index of a list's item chunks by position, a Fenwick tree of
// their sizes. The chunk holding an index is found, and an insert or erase in
// a chunk counted, in time logarithmic in the number of chunks, wherever in
// the list it falls; a list filled in random order would otherwise renumber
// every chunk behind each insert. A chunk inserted or removed anywhere but at
// the end rebuilds the tree in one pass, as it moves the chunks behind it.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace plat::detail {

class ChunkCounts {
 public:
  // The chunks anew, sizeOf(i) items in chunk i.
  template <class SizeOf>
  void rebuild(std::size_t chunks, SizeOf sizeOf) {
    tree_.assign(chunks + 1, 0);
    for (std::size_t node = 1; node <= chunks; ++node) {
      tree_[node] += static_cast<int>(sizeOf(node - 1));
      if (const std::size_t parent = node + Lowest(node); parent <= chunks) tree_[parent] += tree_[node];
    }
    top_ = 1;
    while (top_ * 2 <= chunks) top_ *= 2;
  }

  // An empty chunk after the last.
  void pushBack() {
    const std::size_t node = tree_.size();
    tree_.push_back(itemsBefore(node - 1) - itemsBefore(node - Lowest(node)));
    if (top_ * 2 <= node) top_ *= 2;
  }

  void add(std::size_t chunk, int items) {
    for (std::size_t node = chunk + 1; node < tree_.size(); node += Lowest(node)) tree_[node] += items;
  }

  // The items in the chunks before chunk.
  int itemsBefore(std::size_t chunk) const {
    int items = 0;
    for (std::size_t node = chunk; node > 0; node -= Lowest(node)) items += tree_[node];
    return items;
  }

  // The chunk holding index (below the items' count) and the index of its first item.
  std::pair<std::size_t, int> locate(int index) const {
    std::size_t chunk = 0;
    int first = 0;
    for (std::size_t step = top_; step > 0; step /= 2) {
      const std::size_t node = chunk + step;
      if (node < tree_.size() && first + tree_[node] <= index) {
        chunk = node;
        first += tree_[node];
      }
    }
    return {chunk, first};
  }

  void clear() {
    tree_.assign(1, 0);
    top_ = 1;
  }

 private:
  static std::size_t Lowest(std::size_t node) { return node & (~node + 1); }

  std::vector<int> tree_ = std::vector<int>(1, 0);  // node i covers the chunks (i - Lowest(i), i]
  std::size_t top_ = 1;                             // the highest power of two not above the chunks' count
};

}  // namespace plat::detail

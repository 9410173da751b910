// Internal: the storage of the full-sized item chunks of the list controls.
// A long list takes them from huge pages, many to a page, so that filling a
// million items costs a page fault for every 2 MiB of items instead of one
// for every chunk; a short list keeps them on the heap.
#pragma once
#include <cstddef>
#include <type_traits>
#include <vector>

namespace plat::detail {

class ChunkBlocks {
 public:
  explicit ChunkBlocks(std::size_t blockBytes) : blockBytes_(blockBytes) {}
  ChunkBlocks(const ChunkBlocks&) = delete;
  ChunkBlocks& operator=(const ChunkBlocks&) = delete;
  ~ChunkBlocks() { release(); }

  void* allocate(std::size_t bytes);
  void deallocate(void* block, std::size_t bytes);
  // Gives the huge pages back; every block taken from them must be back.
  void release();

 private:
  bool fromSlab(const void* block) const;

  const std::size_t blockBytes_;
  std::size_t heapBlocks_ = 0;  // full-sized blocks on the heap so far
  std::vector<char*> slabs_;    // ascending
  std::vector<void*> free_;     // blocks of the slabs handed back
  char* next_ = nullptr;        // the rest of the newest slab
  std::size_t left_ = 0;
};

template <class T>
struct ChunkAllocator {
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  explicit ChunkAllocator(ChunkBlocks& blocks) : blocks(&blocks) {}
  template <class U>
  ChunkAllocator(const ChunkAllocator<U>& other) : blocks(other.blocks) {}
  T* allocate(std::size_t n) { return static_cast<T*>(blocks->allocate(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) { blocks->deallocate(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const ChunkAllocator<U>& other) const {
    return blocks == other.blocks;
  }

  ChunkBlocks* blocks;
};

}  // namespace plat::detail

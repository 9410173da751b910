/*
 * Hands out memory blocks, treating one full size specially. Such blocks come from the heap until
 * a slab's worth of them is there, and after that from slabs, where returned blocks are reused
 * before new ones are cut; other sizes go straight to the heap. A block's address tells on return
 * where it came from, so both kinds can be in use together. Releasing frees the slabs only, and
 * heap blocks must still be handed back one by one.
 */
#include "chunk_blocks.h"

#include <algorithm>
#include <functional>
#include <new>

#include "plat/large_memory.h"

namespace plat::detail {
namespace {

constexpr std::size_t SlabBytes = std::size_t{2} << 20;

}  // namespace

void* ChunkBlocks::allocate(std::size_t bytes) {
  // Slabs only once a slab's worth of blocks is on the heap: what a slab
  // leaves empty is never more than the list holds already.
  if (bytes != blockBytes_ || heapBlocks_ < SlabBytes / blockBytes_) {
    void* block = ::operator new(bytes);
    if (bytes == blockBytes_) ++heapBlocks_;
    return block;
  }
  if (!free_.empty()) {
    void* block = free_.back();
    free_.pop_back();
    return block;
  }
  if (left_ < blockBytes_) {
    auto* slab = static_cast<char*>(AllocateLarge(SlabBytes));
    if (!slab) throw std::bad_alloc();
    // Kept in address order, because fromSlab finds a block's slab by binary search.
    slabs_.insert(std::upper_bound(slabs_.begin(), slabs_.end(), slab, std::less<>()), slab);
    next_ = slab;
    left_ = SlabBytes;
  }
  void* block = next_;
  next_ += blockBytes_;
  left_ -= blockBytes_;
  return block;
}

bool ChunkBlocks::fromSlab(const void* block) const {
  const auto after = std::upper_bound(slabs_.begin(), slabs_.end(), block, std::less<>());
  // The only candidate is the last slab starting at or before the block. std::less orders pointers
  // into unrelated memory, which a plain < does not guarantee.
  return after != slabs_.begin() && std::less<>()(block, *(after - 1) + SlabBytes);
}

void ChunkBlocks::deallocate(void* block, std::size_t bytes) {
  if (bytes == blockBytes_ && fromSlab(block)) {
    free_.push_back(block);
    return;
  }
  if (bytes == blockBytes_) --heapBlocks_;
  ::operator delete(block);
}

void ChunkBlocks::release() {
  for (char* slab : slabs_) FreeLarge(slab, SlabBytes);
  slabs_.clear();
  free_.clear();
  next_ = nullptr;
  left_ = 0;
}

}  // namespace plat::detail

// Memory for buffers that grow large and are written through once (the
// texts of a long list, the records of a big import): a block of 2 MiB or
// more is mapped on huge pages where the system offers them, so that writing
// it costs one page fault for every 2 MiB instead of one for every 4 KiB.
// Smaller blocks come from the C++ heap as usual.
#pragma once
#include <cstddef>
#include <new>

#include "plat/export.h"

namespace plat {

// A block of at least bytes, zero-filled only when it is a large one; null
// when there is no memory. FreeLarge takes the same size back.
PLAT_API void* AllocateLarge(std::size_t bytes);
PLAT_API void FreeLarge(void* block, std::size_t bytes);

// The same as an allocator of the standard containers.
template <class T>
struct LargeAllocator {
  using value_type = T;
  LargeAllocator() = default;
  template <class U>
  LargeAllocator(const LargeAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    if (void* block = AllocateLarge(n * sizeof(T))) return static_cast<T*>(block);
    throw std::bad_alloc();
  }
  void deallocate(T* block, std::size_t n) { FreeLarge(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const LargeAllocator<U>&) const {
    return true;
  }
};

}  // namespace plat

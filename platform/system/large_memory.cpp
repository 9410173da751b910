// Large blocks as mappings of their own, aligned to the huge page size and
// marked for huge pages (the system gives them only to memory so marked).
#include "plat/large_memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace plat {
namespace {

constexpr std::size_t HugePage = 2 * 1024 * 1024;

bool IsLarge(std::size_t bytes) { return bytes >= HugePage; }

std::size_t Rounded(std::size_t bytes) { return (bytes + HugePage - 1) / HugePage * HugePage; }

}  // namespace

void* AllocateLarge(std::size_t bytes) {
  if (!IsLarge(bytes)) return ::operator new(bytes ? bytes : 1, std::nothrow);
  const std::size_t size = Rounded(bytes);
  if (size < bytes || size + HugePage < size) return nullptr;
  // Mapped with a huge page to spare, then cut to an aligned start.
  void* mapped = mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + HugePage - 1) / HugePage * HugePage;
  if (aligned > start) munmap(mapped, aligned - start);
  if (const std::size_t tail = start + HugePage - aligned; tail > 0)
    munmap(reinterpret_cast<void*>(aligned + size), tail);
  auto* block = reinterpret_cast<void*>(aligned);
  madvise(block, size, MADV_HUGEPAGE);  // only advice: without it the block is still good
  return block;
}

void FreeLarge(void* block, std::size_t bytes) {
  if (!block) return;
  if (!IsLarge(bytes)) {
    ::operator delete(block);
    return;
  }
  munmap(block, Rounded(bytes));
}

}  // namespace plat

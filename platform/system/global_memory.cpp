// Shareable memory: zero-filled blocks of the C heap.
#include <cstdlib>

#include "plat/system.h"

namespace plat {

// A block of no bytes is still a block, not a failure.
void* GlobalAllocZeroed(std::size_t bytes) { return std::calloc(1, bytes ? bytes : 1); }

void GlobalFree(void* block) { std::free(block); }

}  // namespace plat

// String lists: the storage grows a block of elements at a time.
#include "plat/app/string_list.h"

#include <algorithm>

namespace plat {

// Keeps strings in a vector whose storage is reserved in blocks, with capacity_ counting the
// places asked for; a block size below 1 becomes 1.
StringList::StringList(int blockSize) : blockSize_(std::max(blockSize, 1)) {}

int StringList::AddTail(std::string_view text) {
  // With blocks of 4, the fifth string raises the reservation from 4 to 8.
  if (GetCount() == capacity_) {
    items_.reserve(static_cast<std::size_t>(capacity_ + blockSize_));
    capacity_ += blockSize_;
  }
  items_.emplace_back(text);
  return GetCount() - 1;
}

const std::string& StringList::GetAt(int index) const { return items_.at(static_cast<std::size_t>(index)); }

void StringList::SetAt(int index, std::string_view text) { items_.at(static_cast<std::size_t>(index)) = text; }

void StringList::RemoveAt(int index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index)); }

void StringList::RemoveAll() {
  // The swap gives the storage back, which clear() need not do, so capacity_ restarts at 0.
  std::vector<std::string>().swap(items_);
  capacity_ = 0;
}

}  // namespace plat

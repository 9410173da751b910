// A list of 8-bit strings reached by index. Storage grows by a block of a
// fixed number of elements at a time (10 unless given).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plat/export.h"

namespace plat {

class PLAT_API StringList {
 public:
  static constexpr int DefaultBlockSize = 10;
  explicit StringList(int blockSize = DefaultBlockSize);

  // Appends and returns the new element's index.
  int AddTail(std::string_view text);
  int GetCount() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  // index must be below GetCount().
  const std::string& GetAt(int index) const;
  void SetAt(int index, std::string_view text);
  void RemoveAt(int index);
  // Empties the list and frees its storage.
  void RemoveAll();

  int BlockSize() const { return blockSize_; }
  // Elements the storage holds room for: a multiple of the block size.
  int Capacity() const { return capacity_; }

 private:
  int blockSize_;
  int capacity_ = 0;
  std::vector<std::string> items_;
};

}  // namespace plat

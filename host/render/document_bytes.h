// The bytes of a document being printed, kept where they came in so that
// the job is written from them: a file mapped as it lies in the page cache,
// or a buffer that was filled from a program's output.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "plat/large_memory.h"

// A buffer for a program's output: large ones lie on huge pages, which
// cost one fault to fill and nothing to speak of to free.
using DocumentBuffer = std::basic_string<char, std::char_traits<char>, plat::LargeAllocator<char>>;

class DocumentBytes {
 public:
  DocumentBytes() = default;
  explicit DocumentBytes(DocumentBuffer bytes) : owned_(std::move(bytes)) {}
  DocumentBytes(DocumentBytes&& other) noexcept;
  DocumentBytes& operator=(DocumentBytes&& other) noexcept;
  ~DocumentBytes();

  // The whole regular file, read-only. Nothing when it cannot be mapped (or
  // another mapping is in use): the caller reads it instead.
  static std::optional<DocumentBytes> Map(int fd);

  std::string_view view() const { return mapped_ ? std::string_view(mapped_, size_) : std::string_view(owned_); }
  // True when another program has written to the mapped file or cut it
  // shorter since it was mapped (what was cut off reads as zeros): nothing
  // made of the bytes is the document any more.
  bool changed() const;

 private:
  void release();

  DocumentBuffer owned_;
  const char* mapped_ = nullptr;
  std::size_t size_ = 0;
  int fd_ = -1;             // the mapped file, to see whether it changed
  long long modified_ = 0;  // its modification time when mapped, in nanoseconds
};

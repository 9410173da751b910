// Reading a phonebook chunk by chunk through one buffer of at most 16384
// bytes; a record that a chunk cuts off is read again at the start of the
// next one.
#pragma once
#include <cstdint>
#include <memory>

#include "plat/system.h"

class ChunkReader {
 public:
  // Null buffer when it cannot be allocated (see ok()).
  ChunkReader(plat::File& file, long capacity);
  bool ok() const { return buffer_ != nullptr; }

  // Reads the next chunk from the file's position. False at the end of the
  // file or on a read error (failed() tells which).
  bool read();
  bool failed() const { return failed_; }
  const char* data() const { return buffer_.get(); }
  char* data() { return buffer_.get(); }
  const char* end() const { return buffer_.get() + size_; }
  long size() const { return size_; }
  // The file has been read to its end.
  bool atEnd() const;
  // Moves the read position back so that the next chunk starts at position,
  // which lies in the current chunk.
  bool rereadFrom(const char* position);
  // The start of the record that this chunk cuts off, given the scanner's
  // last start; null when that record is complete or there is none, or when
  // the file has been read to its end (a record without its end there stays
  // as it is).
  const char* cutRecord(const char* lastStart) const;

 private:
  plat::File& file_;
  std::unique_ptr<char[]> buffer_;
  long capacity_;
  long size_ = 0;
  std::int64_t chunkOffset_ = 0;
  std::int64_t fileSize_;
  bool failed_ = false;
};

// The buffer size of listing, lookup, deletion and group expansion.
long ReadBufferBytes(const plat::File& file);

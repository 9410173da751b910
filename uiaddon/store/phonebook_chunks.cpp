#include "store/phonebook_chunks.h"

#include <algorithm>
#include <new>

#include "store/phonebook_file.h"
#include "store/phonebook_records.h"

ChunkReader::ChunkReader(plat::File& file, long capacity)
    : file_(file),
      buffer_(capacity > 0 ? new (std::nothrow) char[static_cast<std::size_t>(capacity)] : nullptr),
      capacity_(capacity),
      fileSize_(file.size()) {}

bool ChunkReader::read() {
  chunkOffset_ = file_.tell();
  size_ = 0;
  // One read may deliver less than asked for, so the loop goes on until the buffer is full or
  // nothing more comes.
  while (size_ < capacity_) {
    const long n = file_.read(buffer_.get() + size_, capacity_ - size_);
    if (n < 0) failed_ = true;
    if (n <= 0) break;
    size_ += n;
  }
  return size_ > 0 && !failed_;
}

bool ChunkReader::atEnd() const { return chunkOffset_ + size_ >= fileSize_; }

bool ChunkReader::rereadFrom(const char* position) { return file_.seek(chunkOffset_ + (position - buffer_.get())); }

const char* ChunkReader::cutRecord(const char* lastStart) const {
  if (!lastStart || atEnd() || FindRecordEnd(lastStart + 1, end())) return nullptr;
  return lastStart;
}

long ReadBufferBytes(const plat::File& file) {
  return static_cast<long>(std::min<std::int64_t>(file.size(), PhonebookChunkBytes));
}

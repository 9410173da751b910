// A file object with open modes, over plat::File.
#pragma once
#include <cstdint>
#include <string_view>

#include "plat/export.h"
#include "plat/system.h"

namespace plat {

class PLAT_API AppFile {
 public:
  // Open modes, combined with |: one access, at most one share, and the
  // creation flags.
  enum : unsigned {
    ModeRead = 0x0000u,
    ModeWrite = 0x0001u,
    ModeReadWrite = 0x0002u,
    ShareExclusive = 0x0010u,  // no other open of the file, from any process
    ShareDenyNone = 0x0040u,
    ModeCreate = 0x1000u,     // create, or truncate an existing file
    ModeNoTruncate = 0x2000u  // with ModeCreate: keep an existing file's bytes
  };

  AppFile() = default;
  // False when the file cannot be opened in that mode.
  bool Open(std::u16string_view path, unsigned mode);
  bool IsOpen() const { return file_.isOpen(); }
  // Bytes read: fewer than asked at the end; 0 at the end or on error.
  unsigned Read(void* buffer, unsigned bytes);
  // True when every byte was written.
  bool Write(const void* buffer, unsigned bytes);
  // -1 when the file is not open.
  std::int64_t GetLength() const;
  bool SeekToBegin();
  void Close();

 private:
  File file_;
};

}  // namespace plat

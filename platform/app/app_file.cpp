// File objects: open modes mapped onto plat::File.
#include "plat/app/app_file.h"

namespace plat {

// Turns a word of mode bits into the access, sharing and creation values of the one file held in
// file_, and passes the other operations on to that file. Open first closes what was open before,
// so an object can be used again.
bool AppFile::Open(std::u16string_view path, unsigned mode) {
  Close();
  FileAccess access = (mode & ModeReadWrite) ? FileAccess::ReadWrite
                      : (mode & ModeWrite)   ? FileAccess::Write
                                             : FileAccess::Read;
  FileShare share = (mode & ShareExclusive) ? FileShare::Exclusive : FileShare::Shared;
  // ModeNoTruncate counts only together with ModeCreate; without ModeCreate the file must already
  // exist.
  FileCreate create = !(mode & ModeCreate)      ? FileCreate::OpenExisting
                      : (mode & ModeNoTruncate) ? FileCreate::OpenAlways
                                                : FileCreate::CreateAlways;
  file_ = File::open(path, access, share, create);
  return file_.isOpen();
}

unsigned AppFile::Read(void* buffer, unsigned bytes) {
  unsigned total = 0;
  // Short reads are joined: 10 bytes may come as 6 and then 4. A total below the request means the
  // end or an error, which the result does not tell apart.
  while (total < bytes) {
    long got = file_.read(static_cast<char*>(buffer) + total, static_cast<long>(bytes - total));
    if (got <= 0) break;
    total += static_cast<unsigned>(got);
  }
  return total;
}

bool AppFile::Write(const void* buffer, unsigned bytes) { return file_.write(buffer, static_cast<long>(bytes)); }

std::int64_t AppFile::GetLength() const { return file_.isOpen() ? file_.size() : -1; }

bool AppFile::SeekToBegin() { return file_.seek(0); }

void AppFile::Close() { file_.close(); }

}  // namespace plat

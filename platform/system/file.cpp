// File handles; an exclusive open holds an exclusive flock taken without waiting.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "plat/system.h"
#include "plat/text.h"

namespace plat {
namespace {

int AccessFlags(FileAccess access) {
  switch (access) {
    case FileAccess::Read: return O_RDONLY;
    case FileAccess::Write: return O_WRONLY;
    case FileAccess::ReadWrite: return O_RDWR;
  }
  return O_RDONLY;
}

// O_TRUNC is left out: CreateAlways truncates only once the lock is held, so
// that a file another process holds exclusively is never emptied.
int CreateFlags(FileCreate create) {
  switch (create) {
    case FileCreate::OpenExisting: return 0;
    case FileCreate::CreateAlways: return O_CREAT;
    case FileCreate::CreateNew: return O_CREAT | O_EXCL;
    case FileCreate::OpenAlways: return O_CREAT;
  }
  return 0;
}

}  // namespace

File::~File() { close(); }

File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

File File::open(std::u16string_view path, FileAccess access, FileShare share, FileCreate create) {
  File file;
  std::string name = ToUtf8(path);
  int fd = ::open(name.c_str(), AccessFlags(access) | CreateFlags(create) | O_CLOEXEC, 0644);
  if (fd < 0) return file;
  file.fd_ = fd;
  struct stat st {};
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    file.close();
    return file;
  }
  if (share == FileShare::Exclusive && flock(fd, LOCK_EX | LOCK_NB) != 0) {
    file.close();
    return file;
  }
  if (create == FileCreate::CreateAlways && ftruncate(fd, 0) != 0) file.close();
  return file;
}

long File::read(void* buffer, long bytes) {
  if (fd_ < 0 || bytes < 0) return -1;
  ssize_t got;
  do {
    got = ::read(fd_, buffer, static_cast<size_t>(bytes));
  } while (got < 0 && errno == EINTR);
  return static_cast<long>(got);
}

bool File::write(const void* buffer, long bytes) {
  if (fd_ < 0 || bytes < 0) return false;
  const char* next = static_cast<const char*>(buffer);
  std::size_t left = static_cast<std::size_t>(bytes);
  while (left > 0) {
    ssize_t put = ::write(fd_, next, left);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    next += put;
    left -= static_cast<std::size_t>(put);
  }
  return true;
}

bool File::seek(std::int64_t offset) {
  return fd_ >= 0 && offset >= 0 && lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == offset;
}

std::int64_t File::tell() const {
  if (fd_ < 0) return -1;
  return lseek(fd_, 0, SEEK_CUR);
}

std::int64_t File::size() const {
  struct stat st {};
  if (fd_ < 0 || fstat(fd_, &st) != 0) return -1;
  return st.st_size;
}

bool File::truncate(std::int64_t length) {
  return fd_ >= 0 && length >= 0 && ftruncate(fd_, static_cast<off_t>(length)) == 0;
}

bool File::flush() { return fd_ >= 0 && fsync(fd_) == 0; }

void File::close() {
  // Closing the only descriptor of the open file also drops its lock.
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace plat

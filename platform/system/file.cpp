// File handles; an exclusive open holds an exclusive flock taken without waiting.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "file_rights.h"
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
    case FileCreate::CreateFresh: return O_CREAT | O_EXCL | O_NOFOLLOW;
  }
  return 0;
}

// A locked file that another process renamed away or replaced meanwhile is
// let go and the path opened again, at most this often.
constexpr int OpenAttempts = 8;

// The rights of a newly created file: rw-r--r-- less the umask.
mode_t DefaultFileMode() { return 0644 & ~ProcessUmask(); }

FileFailure FailureOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return FileFailure::NotFound;
    case EWOULDBLOCK: return FileFailure::InUse;
    case EACCES:
    case EPERM:
    case EROFS: return FileFailure::Denied;
    default: return FileFailure::Other;
  }
}

// How long a waiting open sleeps between its attempts.
constexpr int LockRetryMs = 10;

}  // namespace

// Read without changing it (other threads may be creating files).
mode_t ProcessUmask() {
  mode_t mask = 022;
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned value = 0;
    while (std::fgets(line, sizeof line, status))
      if (std::sscanf(line, "Umask: %o", &value) == 1) mask = static_cast<mode_t>(value);
    std::fclose(status);
  }
  return mask;
}

void (*beforeFileLock)() = nullptr;

File::~File() { close(); }

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), failure_(std::exchange(other.failure_, FileFailure::None)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    failure_ = std::exchange(other.failure_, FileFailure::None);
  }
  return *this;
}

File File::open(std::u16string_view path, FileAccess access, FileShare share, FileCreate create) {
  const std::string name = ToUtf8(path);
  const mode_t mode = create == FileCreate::CreateFresh ? 0600 : 0644;
  const auto failed = [](int error) {
    File none;
    none.failure_ = FailureOf(error);
    return none;
  };
  for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
    // unlink() removes a link itself, never what it points to.
    if (create == FileCreate::CreateFresh && unlink(name.c_str()) != 0 && errno != ENOENT) return failed(errno);
    File file;
    file.fd_ = ::open(name.c_str(), AccessFlags(access) | CreateFlags(create) | O_CLOEXEC, mode);
    if (file.fd_ < 0) return failed(errno);
    struct stat st {};
    if (fstat(file.fd_, &st) != 0 || S_ISDIR(st.st_mode)) return failed(EISDIR);
    if (share == FileShare::Exclusive) {
      if (beforeFileLock) beforeFileLock();
      if (flock(file.fd_, LOCK_EX | LOCK_NB) != 0) return failed(errno);
      if (!file.isAt(path)) continue;
    }
    if (create == FileCreate::CreateAlways && ftruncate(file.fd_, 0) != 0) return failed(errno);
    return file;
  }
  return failed(EWOULDBLOCK);
}

File File::openWaiting(std::u16string_view path, FileAccess access, FileCreate create, int waitMs) {
  for (int waited = 0;; waited += LockRetryMs) {
    File file = open(path, access, FileShare::Exclusive, create);
    if (file || file.failure() != FileFailure::InUse || waited >= waitMs) return file;
    usleep(LockRetryMs * 1000);
  }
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

bool File::isAt(std::u16string_view path) const {
  struct stat open {
  }, named{};
  return fd_ >= 0 && fstat(fd_, &open) == 0 && stat(ToUtf8(path).c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

bool File::takeAccessOf(std::u16string_view path) {
  if (fd_ < 0) return false;
  struct stat original {};
  if (stat(ToUtf8(path).c_str(), &original) != 0) return fchmod(fd_, DefaultFileMode()) == 0;
  mode_t mode = original.st_mode & 0777;
  const uid_t owner = geteuid() == 0 ? original.st_uid : static_cast<uid_t>(-1);
  // Rights meant for the file's group must not go to another one.
  if (fchown(fd_, owner, original.st_gid) != 0) mode &= ~static_cast<mode_t>(070);
  return fchmod(fd_, mode) == 0;
}

bool File::setRights(unsigned mode) { return fd_ >= 0 && fchmod(fd_, static_cast<mode_t>(mode & 07777)) == 0; }

void File::close() {
  // Closing the only descriptor of the open file also drops its lock.
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace plat

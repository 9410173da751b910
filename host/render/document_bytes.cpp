#include "render/document_bytes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace {

// A mapped file that another program truncates gives SIGBUS on the next
// read past its new end. The one mapping in use is known to the handler,
// which puts zero pages where the file is gone and notes it, so that the
// read goes on and the job is refused afterwards instead of the process
// dying in the middle of writing it. A file written to meanwhile is seen
// by its size and modification time.
std::atomic<bool> mappingInUse{false};
std::atomic<std::uintptr_t> mappedBegin{0};
std::atomic<std::uintptr_t> mappedEnd{0};
std::atomic<bool> mappingCutShort{false};
struct sigaction previousHandler {};

void OnBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  const std::uintptr_t begin = mappedBegin.load(), end = mappedEnd.load();
  if (address < begin || address >= end) {
    // Not ours: the handler before this one, or the default action, on the fault's return.
    if (previousHandler.sa_flags & SA_SIGINFO) {
      previousHandler.sa_sigaction(signal, info, context);
      return;
    }
    sigaction(SIGBUS, &previousHandler, nullptr);
    return;
  }
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t from = address & ~(page - 1);
  mmap(reinterpret_cast<void*>(from), end - from, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
  mappingCutShort.store(true);
}

void InstallHandler() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &previousHandler);
  });
}

std::size_t Rounded(std::size_t size) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return (size + page - 1) & ~(page - 1);
}

}  // namespace

long long Nanoseconds(const timespec& time) { return time.tv_sec * 1000000000LL + time.tv_nsec; }

std::optional<DocumentBytes> DocumentBytes::Map(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return std::nullopt;
  const auto size = static_cast<std::size_t>(info.st_size);
  if (mappingInUse.exchange(true)) return std::nullopt;
  InstallHandler();
  // Every page mapped in one call: no fault per page on the walk.
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  const int own = mapped == MAP_FAILED ? -1 : fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (own < 0) {
    if (mapped != MAP_FAILED) munmap(mapped, size);
    mappingInUse.store(false);
    return std::nullopt;
  }
  mappingCutShort.store(false);
  const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
  mappedEnd.store(begin + Rounded(size));
  mappedBegin.store(begin);
  DocumentBytes bytes;
  bytes.mapped_ = static_cast<const char*>(mapped);
  bytes.size_ = size;
  bytes.fd_ = own;
  bytes.modified_ = Nanoseconds(info.st_mtim);
  return bytes;
}

DocumentBytes::DocumentBytes(DocumentBytes&& other) noexcept
    : owned_(std::move(other.owned_)),
      mapped_(other.mapped_),
      size_(other.size_),
      fd_(other.fd_),
      modified_(other.modified_) {
  other.mapped_ = nullptr;
  other.size_ = 0;
  other.fd_ = -1;
}

DocumentBytes& DocumentBytes::operator=(DocumentBytes&& other) noexcept {
  if (this != &other) {
    release();
    owned_ = std::move(other.owned_);
    mapped_ = other.mapped_;
    size_ = other.size_;
    fd_ = other.fd_;
    modified_ = other.modified_;
    other.mapped_ = nullptr;
    other.size_ = 0;
    other.fd_ = -1;
  }
  return *this;
}

DocumentBytes::~DocumentBytes() { release(); }

bool DocumentBytes::changed() const {
  if (!mapped_) return false;
  if (mappingCutShort.load()) return true;
  struct stat info {};
  return fstat(fd_, &info) != 0 || static_cast<std::size_t>(info.st_size) != size_ ||
         Nanoseconds(info.st_mtim) != modified_;
}

void DocumentBytes::release() {
  if (!mapped_) return;
  munmap(const_cast<char*>(mapped_), size_);
  close(fd_);
  fd_ = -1;
  mappedBegin.store(0);
  mappedEnd.store(0);
  mappingInUse.store(false);
  mapped_ = nullptr;
  size_ = 0;
}

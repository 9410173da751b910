#include "job/job_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}
}  // namespace

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteJobFile(const std::string& path, std::string_view job, std::string& error) {
  const auto slash = path.rfind('/');
  std::string temporary = DirectoryOf(path) + "/." + path.substr(slash == std::string::npos ? 0 : slash + 1) +
                          ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);   // mode 0600
  if (fd < 0) {
    error = path + ": jobbfilen kan inte skapas";
    return false;
  }
  bool ok = WriteAll(fd, job) && fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  error = path + ": jobbfilen kan inte skrivas";
  return false;
}

#include "job/job_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <span>
#include <vector>

#include "plat/system.h"

namespace {
// One call for all parts; a short write goes on where it stopped.
bool WriteAll(int fd, std::span<const std::string_view> parts) {
  std::vector<iovec> pieces;
  for (std::string_view part : parts) {
    if (!part.empty()) pieces.push_back({const_cast<char*>(part.data()), part.size()});
  }
  std::size_t first = 0;
  while (first < pieces.size()) {
    const ssize_t put = ::writev(fd, pieces.data() + first, static_cast<int>(pieces.size() - first));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    for (auto left = static_cast<std::size_t>(put); left > 0;) {
      const std::size_t taken = std::min(left, pieces[first].iov_len);
      pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + taken;
      pieces[first].iov_len -= taken;
      left -= taken;
      if (pieces[first].iov_len == 0) ++first;
    }
  }
  return true;
}

// The folder a job file is written in ("." for a bare name).
std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

bool WriteJobFile(const std::string& path, const PrintedJob& job, std::string& error) {
  const auto slash = path.rfind('/');
  std::string temporary = DirectoryOf(path) + "/." + path.substr(slash == std::string::npos ? 0 : slash + 1) +
                          ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);   // mode 0600
  if (fd < 0) {
    error = path + ": jobbfilen kan inte skapas";
    return false;
  }
  // Put in place only when whole, so a reader never sees half a job.
  // Not forced to the disk, as Ghostscript's own output file is not: that
  // wait would be most of the host's time on a rendered stream.
  bool ok = WriteAll(fd, job.parts());
  ok = ::close(fd) == 0 && ok;
  const bool changed = job.documentChanged();
  if (ok && !changed && plat::SwapFileInPlace(temporary, path)) return true;
  ::unlink(temporary.c_str());
  error = changed ? path + ": jobbfilen skrevs inte, dokumentets fil ändrades medan jobbet gjordes"
                   : path + ": jobbfilen kan inte skrivas";
  return false;
}

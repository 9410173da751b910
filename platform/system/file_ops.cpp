// Operations on files by name: existence, attributes, links, delete, move, copy.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "plat/system.h"
#include "plat/text.h"

namespace plat {
namespace {

bool CopyContents(int from, File& to) {
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!to.write(buffer, static_cast<long>(got))) return false;
  }
}

}  // namespace

bool FileExists(std::u16string_view path) {
  struct stat st {};
  return stat(ToUtf8(path).c_str(), &st) == 0;
}

bool SetFileAttributesNormal(std::u16string_view path) {
  std::string name = ToUtf8(path);
  struct stat st {};
  if (stat(name.c_str(), &st) != 0) return false;
  // Only what a read-only attribute takes away is given back: rights of the
  // group and of others stay as they are.
  if (st.st_mode & S_IWUSR) return true;
  return chmod(name.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
}

bool IsFileReadOnly(std::u16string_view path) {
  const std::string name = ToUtf8(path);
  struct stat st {};
  return stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ((st.st_mode & 0222) == 0 || access(name.c_str(), W_OK) != 0);
}

std::u16string ResolveLinks(std::u16string_view path) {
  char* resolved = realpath(ToUtf8(path).c_str(), nullptr);
  if (!resolved) return std::u16string(path);
  std::u16string result = FromUtf8(resolved);
  std::free(resolved);
  return result;
}

bool DeleteFile(std::u16string_view path) { return unlink(ToUtf8(path).c_str()) == 0; }

bool MoveFileReplace(std::u16string_view from, std::u16string_view to) {
  return rename(ToUtf8(from).c_str(), ToUtf8(to).c_str()) == 0;
}

bool SwapFileInPlace(const std::string& from, const std::string& to) {
  struct stat last {};
  if (lstat(to.c_str(), &last) == 0 && !S_ISDIR(last.st_mode) &&
      renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
    // Another writer's sweep may have removed what was swapped out: it is gone either way.
    if (unlink(from.c_str()) == 0 || errno == ENOENT) return true;
    // What was swapped out cannot go (a folder put there meanwhile): back.
    renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE);
  }
  return rename(from.c_str(), to.c_str()) == 0;
}

// The copy is written without a name beside the target and then put in
// place in one step, so the target is never half written.
bool CopyFile(std::u16string_view from, std::u16string_view to, bool failIfExists) {
  std::string source = ToUtf8(from);
  const std::string target = ToUtf8(ResolveLinks(to));
  int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st {};
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || (failIfExists && FileExists(to))) {
    ::close(in);
    return false;
  }
  NewFile copy(target, 0600);
  bool ok = copy.isOpen() && CopyContents(in, copy.file()) && copy.file().setRights(st.st_mode & 07777) &&
            copy.file().flush();
  ::close(in);
  if (!ok) return false;
  return failIfExists ? copy.putInPlaceNew() : copy.putInPlace();
}

}  // namespace plat

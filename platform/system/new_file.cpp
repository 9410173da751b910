// A file written without a name and put in place whole (NewFile).
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "file_rights.h"
#include "plat/system.h"

namespace plat {
namespace {

constexpr int SuffixChars = 6;
constexpr int NameAttempts = 100;

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// ".NAME." : every hidden name of a target begins so and ends in SuffixChars characters.
std::string HiddenPrefix(const std::string& target) {
  const auto slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  return folder + "." + target.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
}

std::string RandomSuffix() {
  static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[SuffixChars] = {};
  if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    static unsigned counter = 0;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(getpid() * 31u + ++counter * 7u);
  }
  std::string suffix;
  for (unsigned char b : bytes) suffix += Letters[b % (sizeof Letters - 1)];
  return suffix;
}

bool StillNamed(int fd, const std::string& path) {
  struct stat open {
  }, named{};
  return fstat(fd, &open) == 0 && lstat(path.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
         open.st_dev == named.st_dev;
}

// Gives an unnamed file a name; never one that exists.
bool LinkUnnamed(int fd, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Removes the hidden files of target whose writer is gone: a file of ours
// that nobody holds locked any more. Another name, another owner's file and
// a file still being written are left alone.
void RemoveAbandoned(const std::string& target) {
  const std::string prefix = HiddenPrefix(target);
  const std::string folder = FolderOf(target);
  const std::string leaf = prefix.substr(prefix.rfind('/') == std::string::npos ? 0 : prefix.rfind('/') + 1);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != leaf.size() + SuffixChars || name.compare(0, leaf.size(), leaf) != 0) continue;
    const std::string path = folder + "/" + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat open {};
    if (fstat(fd, &open) == 0 && S_ISREG(open.st_mode) && open.st_uid == geteuid() &&
        flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path)) {
      unlink(path.c_str());
    }
    ::close(fd);
  }
  closedir(dir);
}

}  // namespace

bool useUnnamedFiles = true;

NewFile::NewFile(const std::string& target, unsigned mode) : target_(target) {
  const mode_t rights = static_cast<mode_t>(mode) & 0777;
  // A kill leaves a hidden file where the file system has no unnamed files,
  // and also where it has them, in the last steps of a replace.
  RemoveAbandoned(target_);
  int fd = useUnnamedFiles ? ::open(FolderOf(target_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, rights) : -1;
  if (fd < 0) {
    // The file system has no unnamed files: a hidden name, locked while the
    // file is written, so the next writer knows it from one left by a kill.
    for (int attempt = 0; fd < 0 && attempt < NameAttempts; ++attempt) {
      hidden_ = HiddenPrefix(target_) + RandomSuffix();
      fd = ::open(hidden_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rights);
      if (fd < 0 && errno != EEXIST) break;
      // Another writer may take it for abandoned before it is locked: once
      // locked, it is ours only if it still has its name.
      if (fd >= 0 && (flock(fd, LOCK_EX) != 0 || !StillNamed(fd, hidden_))) {
        ::close(fd);
        fd = -1;
      }
    }
    if (fd < 0) {
      hidden_.clear();
      return;
    }
  } else if (flock(fd, LOCK_EX) != 0) {
    ::close(fd);
    return;
  }
  file_.fd_ = fd;
  if (fchmod(fd, rights & ~ProcessUmask()) != 0) drop();
}

NewFile::~NewFile() { drop(); }

void NewFile::drop() {
  if (!hidden_.empty()) unlink(hidden_.c_str());
  hidden_.clear();
  file_.close();
}

bool NewFile::name() {
  if (!hidden_.empty()) return true;
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    std::string hidden = HiddenPrefix(target_) + RandomSuffix();
    if (LinkUnnamed(file_.fd_, hidden)) {
      hidden_ = std::move(hidden);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool NewFile::putInPlace(bool swap) {
  bool placed = false;
  if (file_.isOpen()) {
    // Where nothing has the target's name, an unnamed file takes it in one
    // step and is never seen under another; a replace goes through the
    // hidden name, still locked, whose short window a kill leaves to the
    // next writer's sweep.
    if (hidden_.empty() && LinkUnnamed(file_.fd_, target_)) {
      placed = true;
    } else if (name()) {
      placed = swap ? SwapFileInPlace(hidden_, target_) : rename(hidden_.c_str(), target_.c_str()) == 0;
      if (placed) hidden_.clear();
    }
  }
  drop();
  return placed;
}

bool NewFile::putInPlaceNew() {
  if (!file_.isOpen()) return false;
  // Neither link() nor linkat() takes an existing name, so a file made
  // meanwhile is kept.
  const bool placed = hidden_.empty() ? LinkUnnamed(file_.fd_, target_) : link(hidden_.c_str(), target_.c_str()) == 0;
  drop();
  return placed;
}

}  // namespace plat

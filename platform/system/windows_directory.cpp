// The Windows directory: the setting PLOV_WINDIR, else ~/.plov/windows.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "plat/system.h"
#include "plat/text.h"

namespace plat {
namespace {

// Chooses the directory, drops trailing slashes, creates what is missing and returns the path as
// UTF-16. An empty result means that no home was found or the directory could not be made.
std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_dir) return entry->pw_dir;
  return {};
}

// mkdir -p with mode 0700 for every directory it makes.
bool MakeDirectories(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  std::size_t slash = path.find_last_of('/');
  // Parents come first: /a/b makes /a, where the slash at 0 ends the recursion.
  if (slash != std::string::npos && slash > 0 && !MakeDirectories(path.substr(0, slash))) {
    return false;
  }
  // Another process may make the directory after the stat above, so EEXIST counts as success.
  return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

std::u16string GetWindowsDirectory() {
  std::string path;
  if (std::optional<std::string> setting = GetSetting("PLOV_WINDIR"); setting && !setting->empty()) {
    path = *setting;
  } else {
    std::string home = HomeDirectory();
    if (home.empty()) return {};
    path = home + "/.plov/windows";
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (!MakeDirectories(path)) return {};
  return FromUtf8(path);
}

}  // namespace plat

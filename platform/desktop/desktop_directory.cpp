// The desktop directory and its record of the foreground window. The
// directory is private to the user: one that another user could reach, or
// that is not the user's own, is no desktop at all, and is said so.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "desktop_services.h"
#include "plat/desktop.h"
#include "plat/system.h"

namespace plat {
namespace {

constexpr const char* RecordName = "foreground";

// $XDG_RUNTIME_DIR belongs to the session and nobody else; without it, a
// folder under the user's home, never a name in a folder all users share.
std::string DefaultDirectory() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    return std::string(runtime) + "/plov-desktop";
  std::string home;
  if (const char* value = std::getenv("HOME"); value && *value)
    home = value;
  else if (const passwd* user = getpwuid(geteuid()))
    home = user->pw_dir;
  if (home.empty()) return {};
  mkdir((home + "/.plov").c_str(), 0700);
  return home + "/.plov/desktop";
}

// Why the folder cannot be the desktop: another user's, open to others, or
// no folder; nothing when it is private to the user.
std::optional<std::string> Refusal(const struct stat& info) {
  if (!S_ISDIR(info.st_mode)) return "den är ingen mapp";
  if (info.st_uid != geteuid()) return "den tillhör en annan användare";
  if (info.st_mode & 077) return "andra användare kommer åt den";
  return std::nullopt;
}

// Said once a process for each folder refused, so the user knows why no
// other program's window is reached.
void ReportRefusal(const std::string& path, const std::string& why) {
  static std::set<std::string> reported;
  if (!reported.insert(path).second) return;
  std::fprintf(stderr, "fel: skrivbordsmappen %s används inte: %s\n", path.c_str(), why.c_str());
}

}  // namespace

std::string DesktopDirectory() {
  std::optional<std::string> setting = GetSetting("PLOV_DESKTOP");
  std::string path = setting && !setting->empty() ? *setting : DefaultDirectory();
  if (path.empty()) return {};
  mkdir(path.c_str(), 0700);
  // One that cannot be made (a home that cannot be written) is simply no
  // desktop, as for a program of the print queue.
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return {};
  if (const std::optional<std::string> why = Refusal(info)) {
    ReportRefusal(path, *why);
    return {};
  }
  return path;
}

namespace detail {

std::string DesktopSocketPath(const std::string& directory, int pid) {
  return directory + "/" + std::to_string(pid) + ".sock";
}

void PublishForeground(Wnd wnd) {
  if (!EnsureServer()) return;
  std::string directory = DesktopDirectory();
  if (directory.empty()) return;
  // Written without a name beside the record and swapped with it, so that a
  // reader sees the old record or the new one, never a part.
  NewFile record(directory + "/" + RecordName, 0600);
  const std::string line = std::to_string(getpid()) + " " + std::to_string(wnd) + "\n";
  if (record.isOpen() && record.file().write(line.data(), static_cast<long>(line.size()))) record.putInPlace(true);
}

std::optional<ForegroundRecord> ReadForegroundRecord() {
  std::string directory = DesktopDirectory();
  if (directory.empty()) return std::nullopt;
  std::FILE* file = std::fopen((directory + "/" + RecordName).c_str(), "r");
  if (!file) return std::nullopt;
  ForegroundRecord record;
  unsigned long wnd = 0;
  bool parsed = std::fscanf(file, "%d %lu", &record.pid, &wnd) == 2;
  std::fclose(file);
  if (!parsed || record.pid <= 0 || wnd == 0 || wnd > 0xFFFFFFFFul) return std::nullopt;
  record.wnd = static_cast<Wnd>(wnd);
  return record;
}

}  // namespace detail
}  // namespace plat

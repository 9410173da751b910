// The desktop directory and its record of the foreground window. The
// directory is private to the user: one that another user could write to,
// or that is not the user's own, is no desktop at all.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "desktop_services.h"
#include "plat/desktop.h"
#include "plat/system.h"

namespace plat {
namespace {

constexpr const char* RecordName = "foreground";

std::string DefaultDirectory() {
  std::optional<std::string> runtime;
  if (const char* value = std::getenv("XDG_RUNTIME_DIR")) runtime = value;
  if (runtime && !runtime->empty()) return *runtime + "/plov-desktop";
  return "/tmp/plov-desktop-" + std::to_string(geteuid());
}

bool IsPrivateDirectory(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 07777) == 0700;
}

}  // namespace

std::string DesktopDirectory() {
  std::optional<std::string> setting = GetSetting("PLOV_DESKTOP");
  std::string path = setting && !setting->empty() ? *setting : DefaultDirectory();
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return IsPrivateDirectory(path) ? path : std::string();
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

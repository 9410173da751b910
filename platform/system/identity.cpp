// User and computer names: the settings, else the login and host names.
#include <limits.h>
#include <pwd.h>
#include <unistd.h>

#include "plat/system.h"
#include "plat/text.h"

namespace plat {
namespace {

std::string LoginName() {
  const passwd* entry = getpwuid(geteuid());
  return entry && entry->pw_name ? entry->pw_name : "";
}

std::string HostName() {
  char buffer[HOST_NAME_MAX + 1] = {};
  if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
  return buffer;
}

// An empty value, from the setting or the system, means that there is no name.
bool GiveName(const std::string& value, std::u16string& name) {
  if (value.empty()) return false;
  name = FromUtf8(value);
  return true;
}

}  // namespace

bool GetUserName(std::u16string& name) {
  std::optional<std::string> setting = GetSetting("PLOV_USER_NAME");
  return GiveName(setting ? *setting : LoginName(), name);
}

bool GetComputerName(std::u16string& name) {
  std::optional<std::string> setting = GetSetting("PLOV_COMPUTER_NAME");
  return GiveName(setting ? *setting : HostName(), name);
}

}  // namespace plat

// Settings: process values set with SetSetting over the environment.
#include <cstdlib>
#include <map>
#include <mutex>

#include "plat/system.h"

namespace plat {
namespace {

// A name mapped to nullopt has been cleared: the environment is hidden too,
// so that a test can see the behaviour without the setting.
struct Overrides {
  std::mutex mutex;
  std::map<std::string, std::optional<std::string>> values;
};

Overrides& SettingOverrides() {
  static Overrides instance;
  return instance;
}

}  // namespace

void SetSetting(const std::string& name, const std::string& value) {
  Overrides& o = SettingOverrides();
  std::lock_guard lock(o.mutex);
  o.values[name] = value;
}

void ClearSetting(const std::string& name) {
  Overrides& o = SettingOverrides();
  std::lock_guard lock(o.mutex);
  o.values[name] = std::nullopt;
}

std::optional<std::string> GetSetting(const std::string& name) {
  {
    Overrides& o = SettingOverrides();
    std::lock_guard lock(o.mutex);
    auto it = o.values.find(name);
    if (it != o.values.end()) return it->second;
  }
  if (const char* value = std::getenv(name.c_str())) return std::string(value);
  return std::nullopt;
}

}  // namespace plat

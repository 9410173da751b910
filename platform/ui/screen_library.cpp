// The screen library: found beside the platform library, loaded once, when a
// person at a display is to answer.
#include <utility>

#include "plat/agent.h"
#include "plat/screen.h"
#include "plat/system.h"
#include "plat/text.h"

namespace plat {
namespace {

Library ScreenLibrary() {
  // The initialiser runs once, so a failed load is remembered as null and not tried again.
  static Library library = []() -> Library {
    // The address of a function defined here tells which module holds this code, and so its
    // directory.
    std::u16string path = GetModuleFileName(ModuleOf(reinterpret_cast<const void*>(&DisplayPresent)));
    std::size_t slash = path.rfind(u'/');
    if (slash == std::u16string::npos) return nullptr;
    return LoadLibrary(path.substr(0, slash + 1) + FromUtf8(ScreenLibraryName));
  }();
  return library;
}

template <typename Function>
Function Entry(const char* name) {
  // The cast is unchecked: Function must match the signature of the entry. Callers must test for
  // null.
  Library library = ScreenLibrary();
  return library ? reinterpret_cast<Function>(GetProcAddress(library, name)) : nullptr;
}

bool Named(const char* variable) {
  std::optional<std::string> value = GetSetting(variable);
  return value && !value->empty();
}

}  // namespace

bool DisplayPresent() { return Named("DISPLAY") || Named("WAYLAND_DISPLAY"); }

namespace {
// Made on first use only.
UserAgent*& MadeScreenUser() {
  // Kept apart from ScreenUser so that PersonAtScreen can look without loading the library.
  static UserAgent* agent = nullptr;
  return agent;
}
}  // namespace

UserAgent* ScreenUser() {
  static bool tried = false;
  // Marked as tried before the attempt, so a failure is final too.
  if (!std::exchange(tried, true)) {
    auto create = Entry<CreateScreenUserFunction>(CreateScreenUserEntry);
    MadeScreenUser() = create ? create() : nullptr;
  }
  return MadeScreenUser();
}

std::string WhyNoScreen() {
  if (!DisplayPresent()) return "det finns ingen skärm (varken DISPLAY eller WAYLAND_DISPLAY är satt)";
  // This may itself create the agent; an empty text means that there is one.
  if (ScreenUser()) return {};
  if (!ScreenLibrary())
    return std::string("skärmbiblioteket ") + ScreenLibraryName + " saknas bredvid plattformsbiblioteket";
  const bool x = Named("DISPLAY");
  return std::string("skärmen ") + (x ? "DISPLAY=" : "WAYLAND_DISPLAY=") +
         GetSetting(x ? "DISPLAY" : "WAYLAND_DISPLAY").value_or("") + " kunde inte öppnas";
}

// The null test comes first: until a screen agent is made, GetUserAgent is not called and so
// chooses no default agent.
bool PersonAtScreen() { return MadeScreenUser() && GetUserAgent() == MadeScreenUser(); }

bool SaveWindowPicture(Wnd dialog, const std::string& pngPath) {
  auto save = Entry<SaveWindowPictureFunction>(SaveWindowPictureEntry);
  return save && save(dialog, pngPath.c_str());
}

}  // namespace plat

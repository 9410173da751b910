// The user agent of the process: the one set, else a script named by the
// setting PLOV_USER_SCRIPT, else nobody (the run ends at the first wait).
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "plat/agent.h"
#include "plat/system.h"
#include "plat/text.h"

namespace plat {
namespace {

UserAgent*& CurrentAgent() {
  static UserAgent* agent = nullptr;
  return agent;
}

[[noreturn]] void EndRun(const std::string& message) {
  std::fprintf(stderr, "fel: %s\n", message.c_str());
  std::exit(3);
}

// What waits, as the window system names it for the agents ("dialog 101
// ...", "message box ...", "file dialog ..."), in the words of the user.
std::string InSwedish(const std::string& what) {
  static const std::pair<std::string_view, std::string_view> kinds[] = {
      {"message box", "meddelanderutan"}, {"file dialog", "fildialogrutan"}, {"dialog", "dialogrutan"}};
  for (const auto& [english, swedish] : kinds)
    if (what.starts_with(english)) return std::string(swedish) + what.substr(english.size());
  return what;
}

class NoUser : public UserAgent {
 public:
  bool act(Wnd) override { return false; }
  std::optional<int> answer(const MessageBoxRecord&) override { return std::nullopt; }
  FileAnswer chooseFile(const FileDialogRequest&) override { return {}; }
  void unanswered(const std::string& what) override { EndRun("ingen användare svarar på " + InSwedish(what)); }
};

UserAgent& DefaultAgent() {
  static std::unique_ptr<UserAgent> agent = []() -> std::unique_ptr<UserAgent> {
    std::optional<std::string> script = GetSetting("PLOV_USER_SCRIPT");
    if (script && !script->empty() && FileExists(FromUtf8(*script))) {
      try {
        return ScriptUser::fromFile(FromUtf8(*script));
      } catch (const UserError& error) {
        EndRun(error.what());
      }
    }
    return std::make_unique<NoUser>();
  }();
  return *agent;
}

}  // namespace

void SetUserAgent(UserAgent* agent) { CurrentAgent() = agent; }

UserAgent* GetUserAgent() { return CurrentAgent() ? CurrentAgent() : &DefaultAgent(); }

}  // namespace plat

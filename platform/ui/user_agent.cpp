// The user agent of the process: the one set, else a script named by the
// setting PLOV_USER_SCRIPT, else the person at the screen when there is a
// display and the screen library, else nobody (the run ends at the first
// wait). The setting PLOV_USER=screen|script|none forces one of them.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "plat/agent.h"
#include "plat/screen.h"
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

std::string& NoUserAdvice() {
  static std::string advice = "Kör i en skrivbordssession, eller låt ett användarskript svara (PLOV_USER_SCRIPT).";
  return advice;
}

// Nobody: the first wait ends the run, saying why and what to do.
class NoUser : public UserAgent {
 public:
  explicit NoUser(std::string why) : why_(std::move(why)) {}
  bool act(Wnd) override { return false; }
  std::optional<int> answer(const MessageBoxRecord&) override { return std::nullopt; }
  FileAnswer chooseFile(const FileDialogRequest&) override { return {}; }
  void unanswered(const std::string& what) override {
    EndRun("ingen användare svarar på " + InSwedish(what) + ": " + why_ + ".\n" + NoUserAdvice());
  }

 private:
  std::string why_;
};

std::unique_ptr<UserAgent> ScriptAgent(bool required) {
  std::optional<std::string> script = GetSetting("PLOV_USER_SCRIPT");
  if (script && !script->empty() && FileExists(FromUtf8(*script))) {
    try {
      return ScriptUser::fromFile(FromUtf8(*script));
    } catch (const UserError& error) {
      EndRun(error.what());
    }
  }
  if (required) EndRun("PLOV_USER=script, men PLOV_USER_SCRIPT namnger ingen befintlig skriptfil");
  return nullptr;
}

// The screen's agent belongs to its library and lives as long as the process.
UserAgent* ScreenAgent(bool required) {
  UserAgent* screen = DisplayPresent() ? ScreenUser() : nullptr;
  if (screen || !required) return screen;
  EndRun("PLOV_USER=screen, men " + WhyNoScreen());
}

struct Chosen {
  std::unique_ptr<UserAgent> owned;  // a script or nobody; the screen's is its library's
  UserAgent* agent = nullptr;
};

Chosen Owning(std::unique_ptr<UserAgent> agent) {
  UserAgent* raw = agent.get();
  return {std::move(agent), raw};
}

Chosen ChooseAgent() {
  std::string forced = GetSetting("PLOV_USER").value_or("");
  if (forced == "script") return Owning(ScriptAgent(true));
  if (forced == "screen") return {nullptr, ScreenAgent(true)};
  if (forced == "none") return Owning(std::make_unique<NoUser>("PLOV_USER=none är satt"));
  if (!forced.empty()) EndRun("PLOV_USER=" + forced + " är okänt; giltiga värden: screen, script, none");
  if (auto script = ScriptAgent(false)) return Owning(std::move(script));
  if (UserAgent* screen = ScreenAgent(false)) return {nullptr, screen};
  return Owning(std::make_unique<NoUser>(WhyNoScreen()));
}

UserAgent& DefaultAgent() {
  static Chosen chosen = ChooseAgent();
  return *chosen.agent;
}

}  // namespace

void SetNoUserAdvice(std::string advice) { NoUserAdvice() = std::move(advice); }

void SetUserAgent(UserAgent* agent) { CurrentAgent() = agent; }

UserAgent* GetUserAgent() { return CurrentAgent() ? CurrentAgent() : &DefaultAgent(); }

}  // namespace plat

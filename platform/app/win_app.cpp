// The application object and the run entry of the program's main().
#include "plat/app/win_app.h"

#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"

namespace plat {
namespace {

WinApp*& Current() {
  static WinApp* app = nullptr;
  return app;
}

}  // namespace

WinApp::WinApp() : instance_(ProgramInstance()) {}

WinApp::~WinApp() {
  if (Current() == this) Current() = nullptr;
}

bool WinApp::WinHelp(std::uintptr_t data, unsigned command) const {
  return plat::WinHelp(GetActiveWindow(), helpFile_, command, data);
}

WinApp* CurrentApp() { return Current(); }

int RunApp(WinApp& app, int argc, char** argv) {
  std::u16string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += u' ';
    tail += FromUtf8(argv[i]);
  }
  app.SetCommandTail(std::move(tail));
  WinApp* previous = Current();
  Current() = &app;
  // Without a main window there is nothing to wait for: what is queued is
  // delivered and the program ends.
  if (app.InitInstance()) PumpMessages();
  Current() = previous;
  return 0;
}

}  // namespace plat

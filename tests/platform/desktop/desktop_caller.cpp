// Takes the foreground window of the desktop as its caller and treats it as
// the import program does: disabled for the run, then enabled, brought to
// the foreground and sent command 1028 when it has a control 1008, else 1022.
// Exit status: 0 done, 2 no caller, 4 a step failed.
#include <unistd.h>

#include "plat/app/win_app.h"
#include "plat/window.h"

namespace {

class CallerApp : public plat::WinApp {
 public:
  int status = 0;
  bool InitInstance() override {
    plat::Wnd caller = plat::GetForegroundWindow();
    if (caller == plat::NoWnd) {
      status = 2;
      return false;
    }
    const bool recipientList = plat::GetDlgItem(caller, 1008) != plat::NoWnd;
    plat::EnableWindow(caller, false);
    if (plat::IsWindowEnabled(caller)) status = 4;
    usleep(100 * 1000);  // the run
    plat::EnableWindow(caller, true);
    if (!plat::SetForegroundWindow(caller)) status = 4;
    if (!plat::PostMessage(caller, plat::WM_COMMAND, plat::MakeWParam(recipientList ? 1028 : 1022, 0), 0)) status = 4;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  CallerApp app;
  plat::RunApp(app, argc, argv);
  return app.status;
}

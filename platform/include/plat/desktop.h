// The desktop shared by the processes of one user: the foreground window
// is desktop-wide, and each process that shows dialogs serves its windows to
// the others over a Unix domain socket in the desktop directory. A window
// of another process is reached through a local proxy handle (see
// GetForegroundWindow in plat/window.h). No threads: a process serves its
// socket from its message loops (modal loops, PumpMessages) and while it
// waits in WaitForPostedMessage.
#pragma once
#include <string>

#include "plat/export.h"
#include "plat/types.h"

namespace plat {

// The desktop directory: the setting PLOV_DESKTOP, else
// $XDG_RUNTIME_DIR/plov-desktop, else ~/.plov/desktop; created with mode
// 0700 when missing. Empty when it is not a directory of this user closed to
// others (said once on standard error, naming it): then there is no
// desktop, and no window of another process.
PLAT_API std::string DesktopDirectory();

// Serves the requests waiting on this process's socket without blocking;
// returns how many were served.
PLAT_API int ServeDesktop();

// Serves the socket until a message has been posted to a window of this
// process or timeoutMs milliseconds have passed; true when one was posted.
PLAT_API bool WaitForPostedMessage(int timeoutMs);

// When the started program `pid` ends, posts WM_COMMAND with `command` to
// the window; the program is left for WaitProgram. The message loops watch it as they watch the desktop, and wake
// for it. False for a program not started by this process or no window.
PLAT_API bool NotifyProgramEnd(int pid, Wnd window, int command);

// True when the peer of a connected Unix domain socket runs under this
// process's user id.
PLAT_API bool PeerIsSameUser(int socket);

}  // namespace plat

// Internal: what the window core asks of the desktop (desktop_*.cpp).
#pragma once
#include <optional>
#include <string>

#include "plat/types.h"

namespace plat::detail {

// The foreground window of this process alone (foreground.cpp).
Wnd LocalForeground();

// The socket of process `pid` in the desktop directory `directory`.
std::string DesktopSocketPath(const std::string& directory, int pid);

// Records a window of this process as the desktop's foreground window.
void PublishForeground(Wnd wnd);
// The desktop's record of its foreground window: the process and its handle.
struct ForegroundRecord {
  int pid = 0;
  Wnd wnd = NoWnd;
};
std::optional<ForegroundRecord> ReadForegroundRecord();

// The desktop's foreground window when it belongs to another live process:
// its proxy, made or refreshed here; NoWnd otherwise.
Wnd RemoteForeground();

// Proxies: windows of another process. The operations go over its socket
// and fail (false) when it does not answer.
bool IsProxy(Wnd wnd);
bool ForegroundRemote(Wnd proxy);
bool PostRemote(Wnd proxy, unsigned msg, WParam wParam, LParam lParam);

// The socket of this process: listening in the desktop directory (made on
// first use; false without a desktop).
bool EnsureServer();
// Waits at most timeoutMs for a request and serves what has come.
void ServeDesktopFor(int timeoutMs);
// Reads what has come of the request on an accepted connection into
// `request`, without waiting: true when it is whole (a line, or the peer has
// finished or failed).
bool ReadRequest(int connection, std::string& request);
// Answers a whole request, refusing a peer of another user, and closes the
// connection.
void AnswerConnection(int connection, const std::string& request);

// One request to the process `pid`, one reply line; nullopt when it cannot
// be reached or does not answer within the bound.
std::optional<std::string> RequestDesktop(int pid, const std::string& request);

}  // namespace plat::detail

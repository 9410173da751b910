// The socket through which other processes of the user reach this
// process's windows. One request a connection, one text line each way:
//   describe H             -> "ok ENABLED ID:HANDLE..." (its controls) | "none"
//   enable H 0|1           -> "ok" | "none"
//   foreground H           -> "ok" | "none"
//   post H MSG WPARAM LPARAM -> "ok" | "none"
// Only messages that carry numbers, never pointers, may be posted.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "desktop_services.h"
#include "plat/desktop.h"
#include "plat/screen.h"
#include "window_system.h"

namespace plat {
namespace {

struct Server {
  int fd = -1;
  int pid = 0;            // the process that made it (not a forked child)
  std::string directory;
  std::string path;
};

Server& ProcessServer() {
  static Server instance;
  return instance;
}

void CloseServer() {
  Server& s = ProcessServer();
  if (s.fd < 0) return;
  close(s.fd);
  if (s.pid == getpid()) unlink(s.path.c_str());
  s = Server{};
}

// A stalled peer must not hold the loop that serves it.
constexpr int ConnectionTimeoutMs = 1000;

void SetTimeouts(int fd, int ms) {
  timeval limit{ms / 1000, (ms % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

bool Postable(unsigned msg) { return msg == WM_COMMAND || msg == WM_CLOSE || msg == WM_NULL; }

std::string Describe(Wnd wnd) {
  const detail::Window* window = detail::Find(wnd);
  if (!window || detail::IsProxy(wnd)) return "none";
  std::string reply = std::string("ok ") + (window->enabled ? "1" : "0");
  for (Wnd child : window->children) {
    if (const detail::Window* control = detail::Find(child))
      reply += " " + std::to_string(control->id) + ":" + std::to_string(child);
  }
  return reply;
}

std::string AnswerRequest(const std::string& request) {
  std::istringstream in(request);
  std::string verb;
  unsigned long wnd = 0;
  in >> verb >> wnd;
  if (!in || wnd == 0 || wnd > 0xFFFFFFFFul) return "bad";
  const Wnd target = static_cast<Wnd>(wnd);
  // Only the process's own windows: never pass a request on to a proxy.
  if (!IsWindow(target) || detail::IsProxy(target)) return "none";
  if (verb == "describe") return Describe(target);
  if (verb == "enable") {
    int enable = 0;
    if (!(in >> enable)) return "bad";
    EnableWindow(target, enable != 0);
    return "ok";
  }
  if (verb == "foreground") return SetForegroundWindow(target) ? "ok" : "none";
  if (verb == "post") {
    unsigned msg = 0;
    unsigned long long wParam = 0;
    long long lParam = 0;
    if (!(in >> msg >> wParam >> lParam) || !Postable(msg)) return "bad";
    return PostMessage(target, msg, static_cast<WParam>(wParam), static_cast<LParam>(lParam))
               ? "ok"
               : "none";
  }
  return "bad";
}

}  // namespace

bool PeerIsSameUser(int socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer)
    return false;
  return peer.uid == geteuid();
}

int DesktopSocket() { return detail::EnsureServer() ? ProcessServer().fd : -1; }

int ServeDesktop() {
  Server& s = ProcessServer();
  if (s.fd < 0) return 0;
  int served = 0;
  for (;;) {
    int connection = accept4(s.fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return served;
    detail::ServeConnection(connection);
    ++served;
  }
}

namespace detail {

bool EnsureServer() {
  std::string directory = DesktopDirectory();
  Server& s = ProcessServer();
  if (s.fd >= 0 && s.directory == directory && s.pid == getpid()) return true;
  CloseServer();
  if (directory.empty()) return false;

  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string path = DesktopSocketPath(directory, getpid());
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  unlink(path.c_str());   // left by an earlier process of the same id
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(fd, 16) != 0) {
    close(fd);
    return false;
  }
  static const bool cleanupRegistered = std::atexit(CloseServer) == 0;
  (void)cleanupRegistered;
  s = Server{fd, getpid(), directory, path};
  return true;
}

void ServeDesktopFor(int timeoutMs) {
  if (!EnsureServer()) {
    poll(nullptr, 0, timeoutMs);
    return;
  }
  pollfd waiting{ProcessServer().fd, POLLIN, 0};
  if (poll(&waiting, 1, timeoutMs) > 0) ServeDesktop();
}

void ServeConnection(int connection) {
  SetTimeouts(connection, ConnectionTimeoutMs);
  // The request is read in any case: closing with it unread would reset the
  // connection before the peer reads the refusal.
  std::string request;
  char c = 0;
  while (request.size() < 256 && recv(connection, &c, 1, 0) == 1 && c != '\n') request += c;
  std::string reply = PeerIsSameUser(connection) ? AnswerRequest(request) : "refused";
  reply += "\n";
  send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  close(connection);
}

}  // namespace detail
}  // namespace plat

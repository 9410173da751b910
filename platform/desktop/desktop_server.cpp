// The socket through which other processes of the user reach this
// process's windows. One request a connection, one text line each way:
//   describe H             -> "ok ENABLED ID:HANDLE..." (its controls) | "none"
//   enable H 0|1           -> "ok" | "none"
//   foreground H           -> "ok" | "none"
//   post H MSG WPARAM LPARAM -> "ok" | "none"
// Only messages that carry numbers, never pointers, may be posted.
// Connections are served side by side, each request read as it comes, so a
// peer that connects and says nothing delays no other.
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "desktop_services.h"
#include "plat/desktop.h"
#include "plat/screen.h"
#include "window_system.h"

namespace plat {
namespace {

using Clock = std::chrono::steady_clock;

// An accepted connection whose request is still coming.
struct Connection {
  int fd = -1;
  std::string request;
  Clock::time_point accepted;
};

// A started program whose end a window is told of.
struct ProgramWatch {
  int pid = 0;
  int pidfd = -1;  // readable once it has ended; -1 where the kernel has none
  Wnd window = NoWnd;
  int command = 0;
};

std::vector<ProgramWatch>& Watches() {
  static std::vector<ProgramWatch> instance;
  return instance;
}

// Where a program's end cannot be waited for, the loops look this often.
constexpr int ProgramLookMs = 100;

struct Server {
  int fd = -1;
  int watch = -1;  // readable when the socket or a connection has something
  int pid = 0;     // the process that made it (not a forked child)
  std::string directory;
  std::string path;
  std::vector<Connection> connections;
};

Server& ProcessServer() {
  static Server instance;
  return instance;
}

void CloseServer() {
  Server& s = ProcessServer();
  if (s.fd < 0) return;
  for (const Connection& c : s.connections) close(c.fd);
  close(s.watch);
  close(s.fd);
  if (s.pid == getpid()) unlink(s.path.c_str());
  s = Server{};
}

// A peer that has not sent its whole request by then is let go; until
// then it holds nothing but its own place in the list.
constexpr int ConnectionTimeoutMs = 1000;
constexpr std::size_t MaxRequestBytes = 256;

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
    return PostMessage(target, msg, static_cast<WParam>(wParam), static_cast<LParam>(lParam)) ? "ok" : "none";
  }
  return "bad";
}

}  // namespace

bool PeerIsSameUser(int socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || size != sizeof peer) return false;
  return peer.uid == geteuid();
}

int DesktopSocket() { return detail::EnsureServer() ? ProcessServer().watch : -1; }

void WatchEnd(const ProgramWatch& program) {
  const Server& s = ProcessServer();
  if (s.watch < 0 || program.pidfd < 0) return;
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = program.pidfd;
  epoll_ctl(s.watch, EPOLL_CTL_ADD, program.pidfd, &event);
}

// Tells the windows of the programs that have ended; how many.
int NoteEndedPrograms() {
  std::vector<ProgramWatch> ended;
  std::erase_if(Watches(), [&](const ProgramWatch& program) {
    // Left to be waited for by whoever started it, with its exit status.
    siginfo_t child{};
    if (waitid(P_PID, static_cast<id_t>(program.pid), &child, WEXITED | WNOHANG | WNOWAIT) == 0 && child.si_pid == 0)
      return false;
    ended.push_back(program);
    return true;
  });
  for (const ProgramWatch& program : ended) {
    if (program.pidfd >= 0) {
      if (ProcessServer().watch >= 0) epoll_ctl(ProcessServer().watch, EPOLL_CTL_DEL, program.pidfd, nullptr);
      close(program.pidfd);
    }
    PostMessage(program.window, WM_COMMAND, MakeWParam(static_cast<unsigned>(program.command), 0), 0);
  }
  return static_cast<int>(ended.size());
}

bool NotifyProgramEnd(int pid, Wnd window, int command) {
  siginfo_t child{};
  if (pid <= 0 || !IsWindow(window) || waitid(P_PID, static_cast<id_t>(pid), &child, WEXITED | WNOHANG | WNOWAIT) != 0)
    return false;
  ProgramWatch program{pid, -1, window, command};
#ifdef SYS_pidfd_open
  program.pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#endif
  Watches().push_back(program);
  if (detail::EnsureServer()) WatchEnd(program);
  return true;
}

// Takes every waiting connection, reads what each has sent, and answers the
// whole requests; never waits for a peer.
int ServeDesktop() {
  Server& s = ProcessServer();
  if (s.fd < 0) return NoteEndedPrograms();
  for (;;) {
    const int connection = accept4(s.fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection < 0) break;
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = connection;
    epoll_ctl(s.watch, EPOLL_CTL_ADD, connection, &event);
    s.connections.push_back({connection, {}, Clock::now()});
  }
  // Taken out of the list before they are answered: an answer may run a
  // window's procedure, which may serve the socket again.
  std::vector<Connection> ready;
  const Clock::time_point now = Clock::now();
  std::erase_if(s.connections, [&](Connection& c) {
    const bool whole = detail::ReadRequest(c.fd, c.request);
    if (!whole && now - c.accepted < std::chrono::milliseconds(ConnectionTimeoutMs)) return false;
    epoll_ctl(s.watch, EPOLL_CTL_DEL, c.fd, nullptr);
    if (whole)
      ready.push_back(std::move(c));
    else
      close(c.fd);
    return true;
  });
  for (const Connection& c : ready) detail::AnswerConnection(c.fd, c.request);
  return static_cast<int>(ready.size()) + NoteEndedPrograms();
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
  unlink(path.c_str());  // left by an earlier process of the same id
  const int watch = epoll_create1(EPOLL_CLOEXEC);
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = fd;
  if (watch < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 16) != 0 ||
      epoll_ctl(watch, EPOLL_CTL_ADD, fd, &event) != 0) {
    if (watch >= 0) close(watch);
    close(fd);
    return false;
  }
  static const bool cleanupRegistered = std::atexit(CloseServer) == 0;
  (void)cleanupRegistered;
  s = Server{fd, watch, getpid(), directory, path, {}};
  for (const ProgramWatch& program : Watches()) WatchEnd(program);
  return true;
}

void ServeDesktopFor(int timeoutMs) {
  const bool looked =
      std::any_of(Watches().begin(), Watches().end(), [](const ProgramWatch& program) { return program.pidfd < 0; });
  if (!EnsureServer()) {
    poll(nullptr, 0, Watches().empty() ? timeoutMs : std::min(timeoutMs, ProgramLookMs));
    ServeDesktop();
    return;
  }
  // Woken in time to let go of a peer that stays silent, or to look for a
  // program's end that cannot be waited for.
  const Server& s = ProcessServer();
  if (!s.connections.empty()) timeoutMs = std::min(timeoutMs, ConnectionTimeoutMs);
  if (looked) timeoutMs = std::min(timeoutMs, ProgramLookMs);
  pollfd waiting{s.watch, POLLIN, 0};
  poll(&waiting, 1, timeoutMs);
  ServeDesktop();
}

bool ReadRequest(int connection, std::string& request) {
  char bytes[MaxRequestBytes];
  for (;;) {
    if (request.find('\n') != std::string::npos || request.size() >= MaxRequestBytes) return true;
    const ssize_t got = recv(connection, bytes, MaxRequestBytes - request.size(), MSG_DONTWAIT);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    request.append(bytes, static_cast<std::size_t>(got));
  }
}

void AnswerConnection(int connection, const std::string& request) {
  std::string reply = PeerIsSameUser(connection) ? AnswerRequest(request.substr(0, request.find('\n'))) : "refused";
  reply += "\n";
  // A reply line fits the socket's buffer; a peer that does not read it loses it.
  send(connection, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  close(connection);
}

}  // namespace detail
}  // namespace plat

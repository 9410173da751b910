// Requests to another process of the desktop: one connection, one line out,
// one line back, each bounded in time.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "desktop_services.h"
#include "plat/desktop.h"

namespace plat::detail {
namespace {

// The other process answers from its message loop; a process that is busy
// elsewhere for longer than this counts as not answering.
constexpr int ReplyTimeoutMs = 3000;

}  // namespace

std::optional<std::string> RequestDesktop(int pid, const std::string& request) {
  std::string directory = DesktopDirectory();
  if (directory.empty()) return std::nullopt;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string path = DesktopSocketPath(directory, pid);
  if (path.size() >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  timeval limit{ReplyTimeoutMs / 1000, (ReplyTimeoutMs % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  std::optional<std::string> reply;
  std::string line = request + "\n";
  // The answering side must be the user's too, not a socket someone put there.
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && PeerIsSameUser(fd) &&
      send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size())) {
    std::string text;
    char c = 0;
    while (text.size() < 4096 && recv(fd, &c, 1, 0) == 1 && c != '\n') text += c;
    if (c == '\n') reply = text;
  }
  close(fd);
  return reply;
}

}  // namespace plat::detail

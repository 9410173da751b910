#include "support/xvfb_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr int FirstDisplay = 100;
constexpr int Displays = 800;
constexpr int Attempts = 20;

// True once the display's socket takes a connection (within about two
// seconds): a server that has said it is ready may still be setting it up.
bool TakesConnections(int number) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  for (int attempt = 0; attempt < 200; ++attempt) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool connected = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) close(fd);
    if (connected) return true;
    usleep(10 * 1000);
  }
  return false;
}

// Xvfb writes the display's number to the pipe once it takes connections; it
// ends, writing nothing, when the display is taken.
std::optional<XvfbServer> TryDisplay(int number) {
  int ready[2];
  if (pipe(ready) != 0) return std::nullopt;
  const std::string display = ":" + std::to_string(number);
  const std::string fd = std::to_string(ready[1]);
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(ready[0]);
    dup2(open("/dev/null", O_WRONLY), 2);
    // No reset when the last client leaves (the readiness probe, say):
    // a server resetting refuses the next connection.
    execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  std::string answer;
  char c = 0;
  while (pid > 0 && read(ready[0], &c, 1) == 1 && c != '\n') answer += c;
  close(ready[0]);
  if (pid > 0 && !answer.empty() && TakesConnections(number)) return XvfbServer{pid, display};
  if (pid > 0) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  return std::nullopt;
}

}  // namespace

std::optional<XvfbServer> StartXvfb() {
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    if (auto server = TryDisplay(FirstDisplay + (getpid() + attempt * 37) % Displays)) return server;
  }
  return std::nullopt;
}

void StopXvfb(const XvfbServer& server) {
  kill(server.pid, SIGTERM);
  waitpid(server.pid, nullptr, 0);
}

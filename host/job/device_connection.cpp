/*
 * Sends a finished job to a device over TCP. ParseDeviceAddress splits the text into host and
 * port; SendJobToDevice resolves the host, tries its addresses in order and sends the parts back
 * to back over the first connection made. The sockets are non-blocking, so connecting and sending
 * both do their waiting in WaitFor.
 */
#include "job/device_connection.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The limit for one wait, not for the whole job: a slow device that keeps taking bytes may need
// longer in all.
constexpr int WaitLimitMs = 30000;

bool WaitFor(int fd, short events) {
  pollfd entry{fd, events, 0};
  int ready;
  do {
    ready = poll(&entry, 1, WaitLimitMs);
  } while (ready < 0 && errno == EINTR);
  // An error or hang-up also wakes poll; without one of the wanted bits it counts as a failure,
  // like a timeout.
  return ready == 1 && (entry.revents & events);
}

// A non-blocking connect, waited for with a limit.
int Connect(const addrinfo& address) {
  const int fd = socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address.ai_protocol);
  if (fd < 0) return -1;
  if (connect(fd, address.ai_addr, address.ai_addrlen) == 0) return fd;
  int failure = 0;
  socklen_t length = sizeof failure;
  // A writable socket only means that the connect attempt has ended; SO_ERROR tells how, with 0
  // for success.
  if (errno == EINPROGRESS && WaitFor(fd, POLLOUT) && getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &length) == 0 &&
      failure == 0) {
    return fd;
  }
  close(fd);
  return -1;
}

bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // With MSG_NOSIGNAL a connection closed by the device gives an error here instead of a
    // SIGPIPE, which would by default end the process.
    const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!WaitFor(fd, POLLOUT)) return false;
      continue;
    }
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

}  // namespace

std::optional<DeviceAddress> ParseDeviceAddress(const std::string& text, std::string& error) {
  DeviceAddress device;
  std::string port;
  if (text.starts_with("[")) {
    const auto close = text.find(']');
    if (close == std::string::npos || (close + 1 < text.size() && text[close + 1] != ':')) {
      error = "--device " + text + ": adressen ska ha formen VÄRD[:PORT]";
      return std::nullopt;
    }
    // The brackets let a host contain colons: [A:B]:515 gives host A:B and port 515.
    device.host = text.substr(1, close - 1);
    if (close + 1 < text.size()) port = text.substr(close + 2);
  } else {
    const auto colon = text.find(':');
    device.host = text.substr(0, colon);
    if (colon != std::string::npos) port = text.substr(colon + 1);
    // A colon with nothing after it would otherwise look like no port at all; "-" fails the digit
    // test below.
    if (colon != std::string::npos && port.empty()) port = "-";
  }
  // Digits and length are tested before stoi runs, so it gets at most 5 digits and cannot throw.
  if (device.host.empty() || (!port.empty() && port.find_first_not_of("0123456789") != std::string::npos) ||
      port.size() > 5 || (!port.empty() && (std::stoi(port) < 1 || std::stoi(port) > 65535))) {
    error = "--device " + text + ": adressen ska ha formen VÄRD[:PORT] med en port från 1 till 65535";
    return std::nullopt;
  }
  if (!port.empty()) device.port = std::stoi(port);
  return device;
}

bool SendJobToDevice(const DeviceAddress& device, std::span<const std::string_view> parts, std::string& error) {
  const std::string where = device.host + ":" + std::to_string(device.port);
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* addresses = nullptr;
  if (getaddrinfo(device.host.c_str(), std::to_string(device.port).c_str(), &hints, &addresses) != 0) {
    error = where + ": enheten hittades inte";
    return false;
  }
  int fd = -1;
  for (const addrinfo* address = addresses; address && fd < 0; address = address->ai_next) fd = Connect(*address);
  freeaddrinfo(addresses);
  if (fd < 0) {
    error = where + ": ingen förbindelse med enheten";
    return false;
  }
  bool sent = true;
  // After a failed part the later ones are skipped, so the device never gets a job with a gap in
  // it.
  for (std::string_view part : parts) sent = sent && SendAll(fd, part);
  close(fd);
  if (!sent) error = where + ": jobbet kunde inte skickas helt till enheten";
  return sent;
}

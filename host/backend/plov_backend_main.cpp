// plov: the fax queue's backend, around the device's own. The scheduler runs
// it as
//   plov JOB USER TITLE COPIES OPTIONS [FILE]
// with DEVICE_URI "plov:" and the device's URI. A job that is only the
// filter's hold marker is held for its owner (exit status 3, the
// scheduler's "hold job") with the reason as the job's message; nothing
// reaches the device. Every other job goes to the device's backend as it is.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "backend/hold_marker.h"

namespace {

// The scheduler's backend exit statuses.
constexpr int BackendOk = 0;
constexpr int BackendFailed = 1;
constexpr int BackendHold = 3;

constexpr const char* Usage =
    "användning: plov JOBB ANVÄNDARE TITEL EXEMPLAR FLAGGOR [FIL]\n"
    "Faxköns bakände: håller ett faxjobb som väntar på sin ägare, skickar annars jobbet\n"
    "till enhetens egen bakände (enhetens URI efter \"plov:\"). Startas av CUPS.\n";

pid_t device = -1;

void PassSignal(int signal) {
  if (device > 0) kill(device, signal);
}

int Fail(const std::string& message) {
  std::cerr << "ERROR: " << message << "\n";
  return BackendFailed;
}

bool ValidScheme(const std::string& scheme) {
  if (scheme.empty()) return false;
  for (char c : scheme) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return false;
  }
  return true;
}

// Reads up to `size` bytes, fewer only at the end.
std::string ReadHead(int fd, std::size_t size) {
  std::string head(size, '\0');
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = read(fd, head.data() + got, size - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  head.resize(got);
  return head;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

int Finished(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : BackendFailed; }

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return BackendOk;  // no devices of its own to list
  if (argc < 6 || argc > 7) {
    std::cerr << Usage;
    return BackendFailed;
  }
  const char* given = std::getenv("DEVICE_URI");
  const std::string uri = given ? given : argv[0];
  if (!uri.starts_with(HoldingUriPrefix)) return Fail("enhetens URI börjar inte med plov: (" + uri + ")");
  const std::string deviceUri = uri.substr(HoldingUriPrefix.size());
  const std::string scheme = deviceUri.substr(0, deviceUri.find(':'));
  if (!ValidScheme(scheme) || scheme == "plov" || deviceUri.find(':') == std::string::npos) {
    return Fail("ingen enhet efter plov: i enhetens URI (" + uri + ")");
  }
  const char* serverBin = std::getenv("CUPS_SERVERBIN");
  const std::string backend = std::string(serverBin ? serverBin : "/usr/lib/cups") + "/backend/" + scheme;

  const int input = argc == 7 ? open(argv[6], O_RDONLY | O_CLOEXEC) : STDIN_FILENO;
  if (input < 0) return Fail(std::string("jobbets fil kan inte läsas: ") + argv[6]);
  const std::string longest = HoldMarkerFor(HoldReason::Recipients).size() > HoldMarkerFor(HoldReason::HoldKey).size()
                                  ? HoldMarkerFor(HoldReason::Recipients)
                                  : HoldMarkerFor(HoldReason::HoldKey);
  const std::string head = ReadHead(input, longest.size() + 1);
  for (HoldReason reason : {HoldReason::Recipients, HoldReason::HoldKey}) {
    if (head != HoldMarkerFor(reason)) continue;
    // A warning, not an information: the scheduler keeps it as the held job's message.
    std::cerr << "WARNING: " << ReasonText(reason) << "\n";
    return BackendHold;
  }

  setenv("DEVICE_URI", deviceUri.c_str(), 1);
  // The scheduler's argv[0] is the URI without its credentials: so it stays.
  std::vector<std::string> args(argv, argv + argc);
  args[0] = args[0].starts_with(HoldingUriPrefix) ? args[0].substr(HoldingUriPrefix.size()) : scheme + ":";
  std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  // A file is read by the device's backend itself; standard input goes
  // through a pipe after the bytes already read.
  int pipeEnds[2] = {-1, -1};
  if (argc == 6 && pipe2(pipeEnds, O_CLOEXEC) != 0) return Fail("ingen rörledning till enhetens bakände");
  struct sigaction pass {};
  pass.sa_handler = PassSignal;
  sigaction(SIGTERM, &pass, nullptr);
  signal(SIGPIPE, SIG_IGN);
  device = fork();
  if (device < 0) return Fail("enhetens bakände kan inte startas");
  if (device == 0) {
    if (argc == 6) dup2(pipeEnds[0], STDIN_FILENO);
    execv(backend.c_str(), pointers.data());
    std::cerr << "ERROR: enhetens bakände " << backend << " kan inte startas\n";
    _exit(BackendFailed);
  }
  if (argc == 6) {
    close(pipeEnds[0]);
    bool written = WriteAll(pipeEnds[1], head.data(), head.size());
    char block[65536];
    for (ssize_t n; written && (n = read(input, block, sizeof block)) > 0;) {
      written = WriteAll(pipeEnds[1], block, static_cast<std::size_t>(n));
    }
    close(pipeEnds[1]);
  }
  int status = 0;
  while (waitpid(device, &status, 0) < 0 && errno == EINTR) {
  }
  return Finished(status);
}

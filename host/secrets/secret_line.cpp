#include "secrets/secret_line.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace {

// The terminal's settings while the echo is off, put back by the handler of
// an interrupt before the signal does what it would have done.
struct termios savedTerminal;
int echoOffTerminal = -1;

void RestoreAndRaise(int signal) {
  if (echoOffTerminal >= 0) tcsetattr(echoOffTerminal, TCSAFLUSH, &savedTerminal);
  ::signal(signal, SIG_DFL);
  raise(signal);
}

std::string Source(const std::string& file) { return file == "-" ? "standardinmatningen" : file; }

}  // namespace

std::optional<std::string> ReadFromTerminal(int fd, std::ostream& prompts, const std::string& prompt) {
  prompts << prompt << std::flush;
  struct termios quiet;
  const bool echoOff = tcgetattr(fd, &savedTerminal) == 0;
  if (echoOff) {
    quiet = savedTerminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    echoOffTerminal = fd;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) ::signal(signal, RestoreAndRaise);
    tcsetattr(fd, TCSAFLUSH, &quiet);
  }
  std::string line;
  bool ended = false;
  for (char c; !ended;) {
    const ssize_t got = read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    ended = c == '\n';
    if (!ended) line += c;
  }
  if (echoOff) {
    tcsetattr(fd, TCSAFLUSH, &savedTerminal);
    echoOffTerminal = -1;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) ::signal(signal, SIG_DFL);
  }
  prompts << "\n" << std::flush;  // the user's Return was not echoed
  if (!ended && line.empty()) return std::nullopt;
  return line;
}

std::optional<std::string> ReadSecretLine(const std::string& file, const StandardInput& input,
                                          const std::string& prompt, std::string& error) {
  std::optional<std::string> line;
  if (file == "-" && input.terminal >= 0 && input.prompts) {
    line = ReadFromTerminal(input.terminal, *input.prompts, prompt);
  } else {
    std::ifstream named;
    if (file != "-") {
      named.open(file, std::ios::binary);
      if (!named) {
        error = file + ": filen kan inte läsas";
        return std::nullopt;
      }
    }
    std::istream& in = file == "-" ? input.stream : named;
    std::string text;
    if (std::getline(in, text) || !text.empty()) line = std::move(text);
    // A file holds the one line: a second one would be dropped unseen, and
    // the secret may not be what was meant.
    if (line && file != "-" && in.peek() != std::char_traits<char>::eof()) {
      error = Source(file) + " ska bara ha en rad, men har fler";
      return std::nullopt;
    }
  }
  if (!line) {
    error = "ingen rad att läsa på " + Source(file);
    return std::nullopt;
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return line;
}

// A secret typed at a terminal: a real pseudo-terminal, whose echo must be
// off while the line is read and back on afterwards.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <sstream>

#include "secrets/hold_key.h"
#include "secrets/secret_line.h"

namespace {

class Terminal {
 public:
  Terminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
  }
  ~Terminal() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  int master() const { return master_; }
  int slave() const { return slave_; }
  // What the terminal showed: everything readable on the master side now.
  std::string shown() const {
    std::string text;
    char buffer[256];
    pollfd ready{master_, POLLIN, 0};
    while (poll(&ready, 1, 50) > 0) {
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }

 private:
  int master_ = -1, slave_ = -1;
};

bool EchoOn(int fd) {
  termios settings{};
  return tcgetattr(fd, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
}

TEST(SecretLine, AtATerminalTheKeyIsPromptedForAndNeverEchoed) {
  Terminal terminal;
  ASSERT_GE(terminal.slave(), 0) << "no pseudo-terminal could be opened";
  ASSERT_TRUE(EchoOn(terminal.slave()));
  // Typed before the read starts: the echo is switched off with TCSAFLUSH, so
  // the user's line is written while the read waits, from a second thread's
  // place: a child process.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    usleep(100 * 1000);
    const char typed[] = "4711\n";
    _exit(write(terminal.master(), typed, sizeof typed - 1) == sizeof typed - 1 ? 0 : 1);
  }
  std::istringstream unused;
  std::ostringstream prompts;
  std::string error;
  const auto key = ReadHoldKey("-", StandardInput{unused, terminal.slave(), &prompts}, error);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(key) << error;
  EXPECT_EQ(*key, "4711");
  EXPECT_EQ(prompts.str(), "Kod för säker utskrift: \n");
  EXPECT_EQ(terminal.shown().find("4711"), std::string::npos);
  EXPECT_TRUE(EchoOn(terminal.slave()));
}

TEST(SecretLine, FromAPipeOrAFileTheFirstLineIsTaken) {
  std::istringstream in("9876\r\nrest\n");
  std::string error;
  auto line = ReadSecretLine("-", StandardInput{in}, "unused: ", error);
  ASSERT_TRUE(line) << error;
  EXPECT_EQ(*line, "9876");
  std::istringstream empty;
  EXPECT_FALSE(ReadSecretLine("-", StandardInput{empty}, "unused: ", error));
  EXPECT_NE(error.find("standardinmatningen"), std::string::npos) << error;
  EXPECT_FALSE(ReadSecretLine("/nonexistent/key", StandardInput{empty}, "unused: ", error));
  EXPECT_NE(error.find("kan inte läsas"), std::string::npos) << error;
}

}  // namespace

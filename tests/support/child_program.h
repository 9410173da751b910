// A program run as a child process from an argument vector, in this
// process's environment, with what it wrote.
#pragma once
#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not start or end
  std::string out, err;
};

// Runs the program with `input` on its standard input and waits up to a
// minute for it.
ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& input = {});

// A program started with a pipe as its standard input, to be looked at
// while it waits for what comes on it (its /proc files); its output is
// discarded. Killed at the end if it still runs.
class WaitingProgram {
 public:
  explicit WaitingProgram(const std::vector<std::string>& argv);
  ~WaitingProgram();
  WaitingProgram(const WaitingProgram&) = delete;
  WaitingProgram& operator=(const WaitingProgram&) = delete;

  bool started() const { return pid_ > 0; }
  // The file /proc/PID/NAME as it reads now.
  std::string procFile(const std::string& name) const;
  // Writes the input, closes the pipe and waits for the exit status (-1 after a minute).
  int finish(const std::string& input);
  int pid() const { return pid_; }
  // Writes part of the input, the pipe left open; then closes it.
  bool send(const std::string& input);
  void endInput();
  // Sends the signal and waits up to a minute for the end: the signal that
  // ended the program, or -1 when it ended otherwise or not at all.
  int stop(int signal);

 private:
  bool awaitEnd(int& status);
  int pid_ = -1, input_ = -1;
};
// The same run as an unprivileged user (nobody), so that rights bind it as
// they bind any user; status -1 and a message in `err` when this process
// cannot switch users (it is not root) or that user does not exist.
ProgramRun RunProgramAsNobody(const std::vector<std::string>& argv, const std::string& input = {});
// Nobody's user and group ids; false when there is no such user.
bool NobodyIds(unsigned& uid, unsigned& gid);

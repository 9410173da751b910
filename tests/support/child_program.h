// A program run as a child process from an argument vector, in this
// process's environment, with what it wrote.
#pragma once
#include <string>
#include <vector>

struct ProgramRun {
  int status = -1;   // the exit status; -1 when it did not start or end
  std::string out, err;
};

// Runs the program with `input` on its standard input and waits up to a
// minute for it.
ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& input = {});

// The same run as an unprivileged user (nobody), so that rights bind it as
// they bind any user; status -1 and a message in `err` when this process
// cannot switch users (it is not root) or that user does not exist.
ProgramRun RunProgramAsNobody(const std::vector<std::string>& argv, const std::string& input = {});
// Nobody's user and group ids; false when there is no such user.
bool NobodyIds(unsigned& uid, unsigned& gid);

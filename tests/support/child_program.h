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

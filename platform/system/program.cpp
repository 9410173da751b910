// Programs: started from an argument vector with posix_spawn, never a shell.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "plat/system.h"

extern char** environ;

namespace plat {

int StartProgram(const std::vector<std::string>& argv) {
  // Checked first: a missing program must give -1, not a child that fails.
  if (argv.empty() || access(argv[0].c_str(), X_OK) != 0) return -1;
  std::vector<char*> arguments;
  arguments.reserve(argv.size() + 1);
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0].c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    return -1;
  }
  return static_cast<int>(pid);
}

int WaitProgram(int pid) {
  if (pid <= 0) return -1;
  int status = 0;
  pid_t result;
  do {
    result = waitpid(static_cast<pid_t>(pid), &status, 0);
  } while (result < 0 && errno == EINTR);
  if (result != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace plat

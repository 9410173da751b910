/*
 * Starts the plovbook program with descriptors 1 and 2 pointed at two files, waits for it, and
 * returns its exit status with both texts.
 */
#include "plovbook_runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "plat/system.h"
#include "plat/text.h"
#include "support/file_bytes.h"

// Standard output and error go to files of the scratch directory.
Outcome Plovbook::Plov(const std::vector<std::string>& args) {
  const std::string out = windowsDir.file("out.txt"), err = windowsDir.file("err.txt");
  // Text still buffered here would otherwise be flushed into the capture files.
  std::fflush(stdout);
  std::fflush(stderr);
  const int savedOut = dup(1), savedErr = dup(2);
  const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(outFd, 1);
  dup2(errFd, 2);
  std::vector<std::string> argv = {PLOVBOOK_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  const int pid = plat::StartProgram(argv);
  // The test gets its own output back at once; the started program keeps the descriptors it
  // inherited.
  dup2(savedOut, 1);
  dup2(savedErr, 2);
  for (int fd : {savedOut, savedErr, outFd, errFd}) close(fd);
  // The files are complete only when the program has ended, so the wait comes before reading.
  const int status = plat::WaitProgram(pid);
  return {status, ReadBytes(out), ReadBytes(err)};
}

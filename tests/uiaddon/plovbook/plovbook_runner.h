// Runs the built plovbook on files of a scratch Windows directory, its output
// captured.
#pragma once
#include <string>
#include <vector>

#include "support/scratch_folder.h"

struct Outcome {
  int status;
  std::string out, err;
};

class Plovbook : public WindowsDirTest {
 protected:
  Outcome Plov(const std::vector<std::string>& args);
  std::string File(const std::string& name) const { return windowsDir.file(name); }
};

// A print job through both real add-ons, in a Windows directory of its own,
// with the person at the screen as its user.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "command/print_command.h"
#include "plat/agent.h"
#include "plat/screen.h"
#include "support/file_bytes.h"
#include "support/real_addons.h"
#include "support/scratch_folder.h"

namespace screen_test {

class PrintAtTheScreen : public WindowsDirTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(addOns_.load());
    plat::UserAgent* screen = plat::ScreenUser();
    ASSERT_NE(screen, nullptr) << "the screen library does not open the display";
    plat::SetUserAgent(screen);
  }
  void TearDown() override { plat::SetUserAgent(nullptr); }
  // The job's PJL header; the command's messages in `messages`.
  std::string Print(const std::vector<std::string>& settings, std::string& messages) {
    PrintOptions options;
    options.input = SAMPLE_PDF;
    options.output = windowsDir.file("job.prn");
    options.settings = settings;
    std::istringstream in;
    std::ostringstream out, said;
    EXPECT_EQ(RunPrintCommand(options, {addOns_.ui.table, addOns_.render.table}, in, out, said), 0) << said.str();
    messages = said.str();
    const std::string job = ReadBytes(options.output);
    return job.substr(0, job.find("@PJL ENTER LANGUAGE"));
  }

 private:
  RealAddOns addOns_;
};

}  // namespace screen_test

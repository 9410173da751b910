// plovhost's copies and the user at the device, read back from the job as
// the device reads it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "render/pclxl_stream.h"
#include "support/child_program.h"
#include "support/file_bytes.h"
#include "support/printed_sheets.h"
#include "support/scratch_folder.h"

namespace {

TEST(PrintCopies, EachModeGetsItsCopiesAndItsUser) {
  const struct {
    std::vector<std::string> options;
    int streamPages, sheets;  // in the stream: the render's copies
    int reported;             // every copy, the device's too
    std::vector<std::string> present;
  } cases[] = {
      {{"--set", "Copies=3"}, 2, 6, 6, {}},
      {{"--set", "Copies=3", "--collate"}, 6, 6, 6, {}},
      // A sample print's copies are the device's: the quantity line asks for them.
      {{"--set", "Copies=3", "--set", "OutputMode=2"}, 2, 2, 6, {"@PJL SET USERNAME=\"anna\"\r\n", "@PJL SET QTY=3\n"}},
      {{"--set", "OutputMode=2", "--set", "UserID=berit"}, 2, 2, 2, {"@PJL SET USERNAME=\"berit\"\r\n"}},
  };
  ScratchFolder folder;
  setenv("PLOV_WINDIR", folder.file("windows").c_str(), 1);
  setenv("PLOV_USER_NAME", "anna", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.back());
    std::vector<std::string> argv = {PLOVHOST_PATH, "print", "-o", folder.file("job.prn")};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    argv.push_back(SAMPLE_PDF);
    const ProgramRun run = RunProgram(argv);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string job = ReadBytes(folder.file("job.prn"));
    const std::optional<PclXlStream> stream = FindPclXlStream(job.substr(job.find(") HP-PCL XL")));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->pages, c.streamPages);
    EXPECT_EQ(PrintedSheets(job, stream->pages), c.sheets);
    EXPECT_NE(run.out.find(" (" + std::to_string(c.reported) + " sidor, "), std::string::npos) << run.out;
    const std::string header = job.substr(0, job.find("ENTER LANGUAGE"));
    for (const std::string& line : c.present) EXPECT_NE(header.find(line), std::string::npos) << line << header;
  }
  unsetenv("PLOV_USER_NAME");
  unsetenv("PLOV_WINDIR");
}

}  // namespace

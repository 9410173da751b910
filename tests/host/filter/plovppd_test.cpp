// plovppd, the build's writer of the queue's description: an option it does
// not know is wrong usage, never the name of the file to write.
#include <gtest/gtest.h>

#include "support/child_program.h"
#include "support/scratch_folder.h"

namespace {

TEST(Plovppd, RefusesAnUnknownOptionAndWritesNothing) {
  ScratchFolder folder;
  const ProgramRun run = RunProgram({"/bin/sh", "-c", "cd \"$0\" && exec \"$1\" --utan", folder.path(), PLOVPPD_PATH});
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find("användning: plovppd FIL"), std::string::npos) << run.err;
  EXPECT_EQ(folder.entries(), 0);
}

}  // namespace

// A speed-dial line whose settings, completed as when the record is chosen,
// hold what the communication dialog's fields would refuse is rejected like
// any other bad line: quotes must not reach the PJL stream through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/speed_dial_reader.h"
#include "records/import_records.h"
#include "records/import_selection.h"
#include "support/scratch_folder.h"

namespace {

TEST(SpeedDialFieldRules, LinesWithRefusedSettingsAreRejected) {
  const struct {
    const char* what;
    const char* line;   // key, kind, number, name, then columns 5 to 15
    bool taken;
  } cases[] = {
      {"valid mailbox, relay and F-code", "002,A,555,Bo,,,,,,,,ZGH6ZGVmAN==,P5/1/#3/**,,ZGVmBwDdVj==", true},
      {"quote in the mailbox ID", "002,A,555,Bo,,,,,,,,ZFV0", false},
      {"quote in the F-code", "002,A,555,Bo,,,,,,,,,,,ExZv", false},
      {"quote in a relay destination", "002,A,555,Bo,,,,,,,,,5/\"*", false},
      {"quote in the fax number (a fax number character)", "002,A,\"12\"\"3\",Bo", true},
      {"structure byte in the name", "002,A,555,B\x03o", false},
  };
  for (const auto& c : cases) {
    ScratchFolder dir;
    ImportSelection selection;
    std::vector<FullRecord> records;
    std::int32_t rejected = 0;
    const std::string file = std::string("*,1,0,1\n001,A,08-1,Anna\n") + c.line + "\n003,A,08-3,Cecilia\n";
    ASSERT_EQ(LoadSpeedDialRecords(dir.write("export.csv", file), selection, records, rejected), 0) << c.what;
    EXPECT_EQ(records.size(), c.taken ? 3u : 2u) << c.what;
    EXPECT_EQ(rejected, c.taken ? 0 : 1) << c.what;
    // The raw texts stay in step with the records.
    EXPECT_EQ(selection.speedDialKeys.GetCount(), static_cast<int>(records.size())) << c.what;
    EXPECT_EQ(selection.fCodeTexts.GetCount(), static_cast<int>(records.size())) << c.what;
    EXPECT_EQ(selection.speedDialKeys.GetAt(selection.speedDialKeys.GetCount() - 1), "003") << c.what;
  }
}

}  // namespace

// A speed-dial line imports with what the export format carries (letters in
// passwords and IDs, relay codes shortened to two characters); a line whose
// settings, completed as when the record is chosen, hold what could break
// the job's PJL (quotes, line ends and other control bytes, braces) is
// rejected like any other bad line. The records that pass are the exchange
// records the UI add-on takes whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "readers/speed_dial_reader.h"
#include "readers/speed_dial_texts.h"
#include "recipient_field_rules.h"
#include "records/import_records.h"
#include "records/import_selection.h"
#include "support/scratch_folder.h"

namespace {

struct Loaded {
  std::vector<FullRecord> records;
  std::int32_t rejected = 0;
  ImportSelection selection;
};

void Load(const std::string& file, Loaded& loaded) {
  ScratchFolder dir;
  ASSERT_EQ(LoadSpeedDialRecords(dir.write("export.csv", file), loaded.selection, loaded.records, loaded.rejected), 0);
}

// The record as it is written into the exchange file once chosen.
FullRecord Completed(Loaded& loaded, int index) {
  FullRecord record = loaded.records[static_cast<std::size_t>(index)];
  CompleteSpeedDialRecord(record, loaded.selection, index);
  return record;
}

TEST(SpeedDialFieldRules, EveryLineTheFormatAllowsImportsWhole) {
  Loaded loaded;
  // Plain; relay 7 with a code shortened to "12" and a zero byte; an F-code
  // password with letters (1:ab); a mailbox ID and password with letters.
  Load(
      "*,1,0,1\n"
      "1,N,5,Plain\n"
      "2,N,6,Relay,,,,,,,,,7/123\n"
      "3,N,7,FKod,,,,,,,,,,,ZGcuLt==\n"
      "4,N,8,Box,,,,,,,,DHVk\n",
      loaded);
  ASSERT_EQ(loaded.records.size(), 4u);
  EXPECT_EQ(loaded.rejected, 0);

  const FullRecord relay = Completed(loaded, 1);
  EXPECT_EQ(relay.sendMode, '1');
  EXPECT_STREQ(relay.relayStationId, "7");
  ASSERT_EQ(relay.destinationCount, 1);
  EXPECT_EQ(std::string(relay.destinations, 3), std::string("12\0", 3));
  const FullRecord fCode = Completed(loaded, 2);
  EXPECT_STREQ(fCode.fCode, "1");
  EXPECT_STREQ(fCode.fCodePassword, "ab");
  const FullRecord mailbox = Completed(loaded, 3);
  EXPECT_STREQ(mailbox.mailboxId, "AB1");
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(EntryFollowsRules(Completed(loaded, i))) << i;
}

TEST(SpeedDialFieldRules, LinesWhoseSettingsCouldBreakTheJobAreRejected) {
  const struct {
    const char* what;
    const char* line;  // key, kind, number, name, then columns 5 to 15
    bool taken;
  } cases[] = {
      {"valid mailbox, relay and F-code", "002,A,555,Bo,,,,,,,,ZwNjBwRlZmD=,P5/1/#3/**,,ZGV6DF1v", true},
      {"quote in the fax number (a fax number character)", "002,A,\"12\"\"3\",Bo", true},
      {"quote in the mailbox ID", "002,A,555,Bo,,,,,,,,ZFV0", false},
      {"quote in the F-code", "002,A,555,Bo,,,,,,,,,,,ZGVvZj==", false},
      {"braces in the F-code", "002,A,555,Bo,,,,,,,,,,,ZKf1sGbl", false},
      {"a line end and a PJL command in the F-code", "002,A,555,Bo,,,,,,,,,,,ZD0XDSOXGN==", false},
      {"quote in a relay destination", "002,A,555,Bo,,,,,,,,,5/\"*", false},
      {"brace in a relay destination", "002,A,555,Bo,,,,,,,,,5/{*", false},
      {"structure byte in the name", "002,A,555,B\x03o", false},
  };
  for (const auto& c : cases) {
    Loaded loaded;
    Load(std::string("*,1,0,1\n001,A,08-1,Anna\n") + c.line + "\n003,A,08-3,Cecilia\n", loaded);
    EXPECT_EQ(loaded.records.size(), c.taken ? 3u : 2u) << c.what;
    EXPECT_EQ(loaded.rejected, c.taken ? 0 : 1) << c.what;
    // The raw texts stay in step with the records.
    EXPECT_EQ(loaded.selection.speedDialKeys.GetCount(), static_cast<int>(loaded.records.size())) << c.what;
    EXPECT_EQ(loaded.selection.fCodeTexts.GetCount(), static_cast<int>(loaded.records.size())) << c.what;
    EXPECT_EQ(loaded.selection.speedDialKeys.GetAt(loaded.selection.speedDialKeys.GetCount() - 1), "003") << c.what;
  }
}

}  // namespace

// Compiled for both record layouts: the fields are the same, only their
// places and the widths of the counters differ.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "importer/importer_fixtures.h"
#include "readers/speed_dial_reader.h"
#include "readers/speed_dial_texts.h"
#include "records/import_records.h"
#include "records/import_selection.h"
#include "records/reader_results.h"
#include "support/scratch_folder.h"

namespace {

std::vector<std::string> Items(const plat::StringList& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.GetAt(i));
  return items;
}

// Codes are packed in destinations, three bytes each without separators: the third one is bytes 6
// to 8. The length is given so that a zero byte in a shortened code stays part of it.
std::vector<std::string> Codes(const FullRecord& record) {
  std::vector<std::string> codes;
  for (int i = 0; i < record.destinationCount; ++i) codes.emplace_back(record.destinations + 3 * i, 3);
  return codes;
}

TEST(SpeedDialReader, TakesTheRecordLinesOfAnExport) {
  ImportSelection selection;
  std::vector<FullRecord> records;
  // Starts at -1 so that the 3 below proves the reader sets the count; adding to it would give 2.
  std::int32_t rejected = -1;
  ASSERT_EQ(LoadSpeedDialRecords(FixturePath("kortnummer.csv"), selection, records, rejected), 0);

  // Refused: kind "I", no speed-dial number, no usable fax number. The lines
  // after the end line are not read.
  EXPECT_EQ(rejected, 3);
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(selection.count, 6);
  EXPECT_EQ(Items(selection.speedDialKeys), (std::vector<std::string>{"001", "003", "010", "006", "007", "008"}));
  const struct {
    const char* name;
    const char* number;
    int commMode;
  } expected[] = {{"Anna (Berg)", "08-12345", 2},
                  {"Med blank efter I", "556", 0},
                  {"Bo", "ABC", 1},
                  {"C", "1", 1},
                  {"D", "2", 0},
                  {"E", "3", 0}};
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_STREQ(records[i].name, expected[i].name);
    EXPECT_STREQ(records[i].faxNumber, expected[i].number);
    EXPECT_EQ(records[i].commMode, expected[i].commMode) << expected[i].name;
    // The first line has a relay text with P and a mailbox text, yet both fields keep '0': loading
    // just stores the texts, and CompleteSpeedDialRecord applies them later.
    EXPECT_EQ(records[i].sendMode, '0');
    EXPECT_EQ(records[i].printAtRelay, '0');
  }
  // The raw texts behind commMode above: "4" gave 2, "3" and "2" gave 1, and "1", "9" and an empty
  // text gave 0.
  EXPECT_EQ(Items(selection.commModeTexts), (std::vector<std::string>{"4", "", "3", "2", "1", "9"}));
  EXPECT_EQ(selection.secureTexts.GetAt(0), "ZGV6ZmD1At==");
  EXPECT_EQ(selection.relayTexts.GetAt(0), "P5/1/#3/**/7*/0");
  EXPECT_EQ(selection.fCodeTexts.GetAt(0), "ZGVmAQH2Bwp4XvZ=");
  // A line without a relay text still adds an empty entry, so that one index fits the records and
  // the text lists.
  EXPECT_EQ(selection.relayTexts.GetAt(1), "");
}

TEST(SpeedDialReader, SignatureLineAndFormatErrors) {
  const struct {
    const char* what;
    const char* file;
    // A bad first line or an unclosed quotation mark fails the whole file, even with a good record
    // before it; a line that just lacks column 2 is passed over and the result stays 0.
    int result;
    int records;
  } cases[] = {
      {"blanks around the last three fields", "*, 1 ,0 , 1\n001,A,5,X\n", 0, 1},
      {"first non-empty line, quoted field", "\n\r\n*,1,0,\"1\",more\n001,A,5,X\n", 0, 1},
      {"blank before the asterisk", " *,1,0,1\n001,A,5,X\n", ReaderInvalidSpeedDial, 0},
      {"a field missing", "*,1,0\n001,A,5,X\n", ReaderInvalidSpeedDial, 0},
      {"a wrong value", "*,1,1,1\n001,A,5,X\n", ReaderInvalidSpeedDial, 0},
      {"a CSV address list", "Namn,Fax\nAnna,1\n", ReaderInvalidSpeedDial, 0},
      {"unclosed quotation mark in a record line", "*,1,0,1\n001,A,5,X\n002,A,\"6,Y\n", ReaderInvalidSpeedDial, 0},
      {"column 2 missing", "*,1,0,1\n001\n002,A,6,Y\n", 0, 1},
      {"last line without line feed", "*,1,0,1\n001,A,5,X\n002,A,6,Y", 0, 1},
      {"empty file", "", ReaderNothingRead, 0},
  };
  for (const auto& c : cases) {
    ScratchFolder dir;
    ImportSelection selection;
    std::vector<FullRecord> records;
    std::int32_t rejected = 0;
    EXPECT_EQ(LoadSpeedDialRecords(dir.write("export.csv", c.file), selection, records, rejected), c.result) << c.what;
    EXPECT_EQ(records.size(), static_cast<std::size_t>(c.records)) << c.what;
  }
}

TEST(SpeedDialTexts, RelayText) {
  const struct {
    const char* text;
    // 1 needs both a station and at least one code: "0/1" has a code but no station, "5" a station
    // but no code, and both give 0.
    int result;
    char printAtRelay;
    const char* station;
    // Accepted codes of one or two characters get zeros in front: "1" is 001, "#3" is 0#3. "1234"
    // is shortened to two characters and a zero byte, and codes after the 20th are dropped.
    std::vector<std::string> codes;
  } cases[] = {
      {"P5/1/#3/**/7*/0", 1, '1', "5", {"001", "0#3", "0**", "07*", "000"}},
      {"120/1", 1, '0', "12", {"001"}},  // the station part is cut to two
      {"0/1", 0, '0', "", {"001"}},
      {"5", 0, '0', "5", {}},
      {"", 0, '0', "", {}},
      {"42//12/", 1, '0', "42", {"012"}},          // empty segments are passed over
      {"5/#0/#12/x/00*/#", 1, '0', "5", {"00*"}},  // refused codes are dropped
      {"5/1234/***", 1, '0', "5", {std::string("12\0", 3), std::string("**\0", 3)}},
      {"5/1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/19/20/21/22", 1, '0', "5", {"001", "002", "003", "004", "005",
                                                                                   "006", "007", "008", "009", "010",
                                                                                   "011", "012", "013", "014", "015",
                                                                                   "016", "017", "018", "019", "020"}},
  };
  for (const auto& c : cases) {
    FullRecord record = DefaultFullRecord();
    std::memset(record.destinations, 'x', sizeof record.destinations);  // a reset clears it
    EXPECT_EQ(ApplyRelayText(record, c.text), c.result) << c.text;
    EXPECT_EQ(record.printAtRelay, c.printAtRelay) << c.text;
    EXPECT_STREQ(record.relayStationId, c.station) << c.text;
    EXPECT_EQ(Codes(record), c.codes) << c.text;
    // The bytes after the last code must be zero: with five codes, from byte 15 on. The x filled
    // in above would show up here.
    for (std::size_t i = 3 * c.codes.size(); i < sizeof record.destinations; ++i)
      EXPECT_EQ(record.destinations[i], '\0') << c.text;
  }
}

TEST(SpeedDialTexts, MailboxAndFCodeTextsAreDecoded) {
  const struct {
    const char* text;  // ROT13 over Base64
    int result;
    const char* id;
    // Four characters are needed if there is a password: a longer one is cut to four and valid, a
    // shorter one is kept but gives 0. An ID without a password is valid.
    const char* password;
  } mailboxes[] = {
      {"ZGV6ZmD1At==", 1, "12", "3456"},   // 12:3456
      {"Aj==", 1, "7", ""},                // 7
      {"ZGV6ZmD=", 0, "12", "34"},         // 12:34: a short password is kept but invalid
      {"AGbkZwZ0AD==", 1, "5", "1234"},    // 5:12345
      {"ZwNkBwx5BGx=", 1, "201", "9999"},  // 201:9999
      {"ZGV6ZmD1At=", 0, "", ""},          // not a multiple of 4
      {"", 0, "", ""},
  };
  for (const auto& c : mailboxes) {
    FullRecord record = DefaultFullRecord();
    EXPECT_EQ(ApplyMailboxText(record, c.text), c.result) << c.text;
    EXPECT_STREQ(record.mailboxId, c.id) << c.text;
    EXPECT_STREQ(record.mailboxPassword, c.password) << c.text;
  }

  FullRecord record = DefaultFullRecord();
  ApplyFCodeText(record, "ZGVmAQH2Bwp4XvZ=");  // 123456:78*#
  EXPECT_STREQ(record.fCode, "123456");
  EXPECT_STREQ(record.fCodePassword, "78*#");
  // The same record again, without a reset: a text that can't be decoded has to clear the values
  // of the call before, or an old F-code would stay in the record.
  ApplyFCodeText(record, "Aj=");
  EXPECT_STREQ(record.fCode, "");
  EXPECT_STREQ(record.fCodePassword, "");

  EXPECT_EQ(DecodeFieldText("ZGV6ZmD1At=="), "12:3456");
  // 60 and 4 characters make 64, a multiple of 4; cut to 63 the text is not, so nothing is
  // decoded.
  EXPECT_EQ(DecodeFieldText(std::string(60, 'Q') + "Aj=="), "");  // only 63 characters are read
}

TEST(SpeedDialTexts, SendModeOfACompletedRecord) {
  const struct {
    const char* relay;
    const char* mailbox;
    // '1' comes from a valid relay alone, '4' from a valid mailbox alone; both together give '0',
    // the same as neither.
    char sendMode;
  } cases[] = {
      {"5/1", "Aj==", '0'},  // both valid
      {"5/1", "", '1'},
      {"", "Aj==", '4'},
      {"0/1", "ZGV6ZmD=", '0'},
  };
  for (const auto& c : cases) {
    ImportSelection selection;
    selection.relayTexts.AddTail(c.relay);
    selection.secureTexts.AddTail(c.mailbox);
    selection.fCodeTexts.AddTail("");
    FullRecord record = DefaultFullRecord();
    CompleteSpeedDialRecord(record, selection, 0);
    EXPECT_EQ(record.sendMode, c.sendMode) << c.relay << " " << c.mailbox;
  }
  // A record index without texts gets empty settings.
  ImportSelection empty;
  FullRecord record = DefaultFullRecord();
  CompleteSpeedDialRecord(record, empty, 3);
  EXPECT_EQ(record.sendMode, '0');
  EXPECT_EQ(record.destinationCount, 0);
}

TEST(SpeedDialTexts, ParseDecimalAndPadLeftZeros) {
  EXPECT_EQ(ParseDecimal("42"), 42);
  EXPECT_EQ(ParseDecimal(""), 0);
  // One character that is no digit makes the whole text 0, so a result of 0 doesn't tell a zero
  // from a bad text.
  EXPECT_EQ(ParseDecimal("4a"), 0);
  EXPECT_EQ(ParseDecimal(" 4"), 0);
  char text[4] = "7";
  // Works in place from the length given, so the buffer needs room for the width and the closing
  // zero: 3 + 1 here.
  PadLeftZeros(text, 1, 3);
  EXPECT_STREQ(text, "007");
  char full[5] = "1234";
  PadLeftZeros(full, 4, 3);
  EXPECT_STREQ(full, "1234");
}

}  // namespace

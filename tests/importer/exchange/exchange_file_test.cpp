// Compiled for both record layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "exchange/exchange_file.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

TEST(ExchangeFile, CountThenRecordsAndNothingElse) {
  ScratchFolder dir;
  ShortRecord anna{};
  std::strcpy(anna.name, "Anna");
  std::strcpy(anna.faxNumber, "08-1");
  ShortRecord unnamed{};
  std::strcpy(unnamed.faxNumber, "555");
  ASSERT_TRUE(WriteExchangeFile(dir.wideFile("DB1.TMP"), std::vector<ShortRecord>{anna, unnamed}));
  const std::string bytes = ReadBytes(dir.file("DB1.TMP"));
  ASSERT_EQ(bytes.size(), sizeof(RecordCount) + 2 * 62);
  EXPECT_EQ(bytes.substr(0, sizeof(RecordCount)), std::string("\x02\0\0\0", sizeof(RecordCount)));
  EXPECT_EQ(bytes.substr(sizeof(RecordCount), 62),
            std::string("Anna") + std::string(27, '\0') + "08-1" + std::string(27, '\0'));
  EXPECT_EQ(bytes.substr(sizeof(RecordCount) + 62, 31), std::string(31, '\0'));

  // A second run truncates the file it is given.
  FullRecord record = DefaultFullRecord();
  std::strcpy(record.name, "Kontoret");
  ASSERT_TRUE(WriteExchangeFile(dir.wideFile("DB1.TMP"), std::vector<FullRecord>{record}));
  const std::string full = ReadBytes(dir.file("DB1.TMP"));
  ASSERT_EQ(full.size(), sizeof(RecordCount) + sizeof(FullRecord));
  EXPECT_EQ(std::memcmp(full.data() + sizeof(RecordCount), &record, sizeof record), 0);
}

TEST(ExchangeFile, TheTemplateOfAFullRecord) {
  const FullRecord record = DefaultFullRecord();
  // Comparing the whole record means that bytes outside the two fields set below, padding
  // included, must be zero.
  std::string expected(sizeof record, '\0');
  expected[offsetof(FullRecord, sendMode)] = '0';
  expected[offsetof(FullRecord, printAtRelay)] = '0';
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record), sizeof record), expected);
  // Widening or inserting a field ahead of sendMode moves this offset and with it the layout of
  // the file.
  EXPECT_EQ(offsetof(FullRecord, sendMode), sizeof(RecordCount) == 2 ? 64u : 68u);
}

TEST(ExchangeFile, APathThatCannotBeCreatedFails) {
  ScratchFolder dir;
  // The test creates no folder named missing, and it passes one record so that an empty list
  // cannot explain the failure.
  EXPECT_FALSE(WriteExchangeFile(dir.wideFile("missing/DB1.TMP"), std::vector<ShortRecord>(1)));
}

}  // namespace

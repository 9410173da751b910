/*
 * Checks how the import program's path is chosen, how a launch names the exchange file, and how
 * the reader treats a file whose stated count and size disagree. The last two meet in the global
 * exchangePath: LaunchImport sets it, while the reader test sets it itself, writes the file and
 * counts the records that ReadImportFile passes to its callback. Each case has to write the file
 * anew, because reading deletes it.
 */
#include "import_launcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "fax_records.h"
#include "phonebook_dialog_fixture.h"
#include "plat/system.h"
#include "plat/text.h"

namespace {

using ImportLauncher = PhonebookWindowTest;

TEST_F(ImportLauncher, TheProgramIsTheStringsNameOrTheBuiltLowerCaseName) {
  const std::u16string directory = Path("");
  EXPECT_EQ(ImportProgramPath(directory), directory + u"plovimp");
  // An empty file will do, since its presence is enough to make the upper-case name win.
  std::ofstream(plat::ToUtf8(directory + u"PLOVIMP.EXE")) << "";
  EXPECT_EQ(ImportProgramPath(directory), directory + u"PLOVIMP.EXE");
}

TEST_F(ImportLauncher, ALaunchNamesTheExchangeFileByTheTime) {
  LaunchImport();   // no program beside the tests: nothing starts, nothing is said
  const std::string path = plat::ToUtf8(exchangePath);
  // Three characters for /DB, six digits for the time and four for .TMP make 13.
  ASSERT_EQ(path.size(), 13u) << path;
  EXPECT_EQ(path.substr(0, 3), "/DB");
  EXPECT_EQ(path.substr(9), ".TMP");
  const int hour = std::stoi(path.substr(3, 2)), minute = std::stoi(path.substr(5, 2)), second = std::stoi(path.substr(7, 2));
  EXPECT_TRUE(hour < 24 && minute < 60 && second < 61) << path;
  EXPECT_TRUE(plat::TheJournal().messageBoxes.empty());
}

TEST_F(ImportLauncher, TheReaderTakesOnlyWholeRecordsAndDeletesTheFile) {
  exchangePath = Path("DB000000.TMP");
  struct Case {
    int command;
    std::int32_t statedCount;
    int recordBytes;
    int recordsWritten;
    int expected;
  };
  // The expected number is the smaller of the stated count and the whole records present: 5 stated
  // with 2 written gives 2, and 1 stated with 3 written gives 1.
  const Case cases[] = {
      {1022, 5, 2 * FaxTextField, 2, 2},                                   // a short file
      {1028, 3, static_cast<int>(sizeof(FaxRecipient)), 3, 3},             // whole entries
      {1028, 2, static_cast<int>(sizeof(FaxRecipient)), 1, 1},
      {1022, 1, 2 * FaxTextField, 3, 1},                                   // the count rules
  };
  for (const Case& c : cases) {
    {
      std::ofstream out(plat::ToUtf8(exchangePath), std::ios::binary);
      out.write(reinterpret_cast<const char*>(&c.statedCount), sizeof c.statedCount);
      for (int k = 0; k < c.recordsWritten; ++k) {
        FaxRecipient record = DefaultFaxRecipient;
        // Filling the whole field leaves no NUL, so the reader has to end the text in the last
        // byte; hence the callback sees FaxTextField - 1 characters.
        std::memset(record.name, 'N', sizeof record.name);   // no terminator in the file
        std::strcpy(record.faxNumber, "123");
        if (c.command == 1022) {
          out.write(record.name, FaxTextField);
          out.write(record.faxNumber, FaxTextField);
        } else {
          out.write(reinterpret_cast<const char*>(&record), sizeof record);
        }
      }
      out.write("x", 1);   // a stray byte is no record
    }
    int seen = 0;
    ReadImportFile(c.command, [&](const FaxRecipient& record) {
      EXPECT_EQ(std::strlen(record.name), static_cast<std::size_t>(FaxTextField - 1));
      EXPECT_STREQ(record.faxNumber, "123");
      ++seen;
      return true;
    });
    EXPECT_EQ(seen, c.expected) << c.command << " " << c.statedCount;
    EXPECT_FALSE(plat::FileExists(exchangePath));
  }
  bool called = false;
  ReadImportFile(1022, [&](const FaxRecipient&) { return called = true; });   // no file
  EXPECT_FALSE(called);
}

}  // namespace

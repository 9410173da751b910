// An imported record enters the list only when its name and number hold
// what the dialog's fields would let through and its settings nothing that
// could break the job's PJL; a refused record is left out like an
// incomplete one and the others are still read.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dialog_support/import_launcher.h"
#include "fax_records.h"
#include "plat/text.h"
#include "support/scratch_folder.h"

namespace {

// The folder lives as long as the test, so exchangePath, which each test points into it, stays
// usable while the test runs.
class ImportFieldRules : public ::testing::Test {
 protected:
  std::u16string Path(const std::string& name) const { return folder_.wideFile(name); }
  ScratchFolder folder_;
};

// The change is made to an otherwise valid record, so a refusal can only come from what the case
// itself sets.
struct FieldCase {
  const char* name;
  std::function<void(FaxRecipient&)> change;
  bool taken;
};

// Starts from the defaults, so the fields not set here hold values the import accepts; the tests
// depend on this record being taken.
FaxRecipient Valid() {
  FaxRecipient r = DefaultFaxRecipient;
  std::strcpy(r.name, "Anna");
  std::strcpy(r.faxNumber, "08-123");
  return r;
}

// The file holds a valid record, the changed one and a valid one again.
std::vector<std::string> NamesRead(const std::u16string& path, int command, const FaxRecipient& changed) {
  {
    // The stream lives in a block of its own, so the file is flushed and closed before
    // ReadImportFile reads it.
    std::ofstream out(plat::ToUtf8(path), std::ios::binary);
    // The file opens with the number of records as four raw bytes, and the records follow without
    // separators.
    const std::int32_t count = 3;
    out.write(reinterpret_cast<const char*>(&count), sizeof count);
    for (const FaxRecipient& r : {Valid(), changed, Valid()}) {
      // Command 1028 carries whole FaxRecipient structures. Otherwise only the first two text
      // fields are written in one piece, which relies on faxNumber lying directly behind name in
      // the structure.
      if (command == 1028)
        out.write(reinterpret_cast<const char*>(&r), sizeof r);
      else
        out.write(r.name, 2 * FaxTextField);
    }
  }
  std::vector<std::string> names;
  // Takes no path: the file is found through exchangePath, so the path written to above must be
  // the same one.
  ReadImportFile(command, [&](const FaxRecipient& r) {
    names.emplace_back(r.name);
    return true;
  });
  return names;
}

TEST_F(ImportFieldRules, ARecordWithAFieldTheDialogWouldRefuseIsLeftOut) {
  exchangePath = Path("DB000000.TMP");
  // A double quote passes in the fax number but not in the mailbox ID, relay station, destinations
  // or F-code. Lengths count too: the speed-dial code "05*" passes and "0005" does not, and a
  // mailbox ID filling all four bytes without a terminator is refused.
  const FieldCase cases[] = {
      {"valid settings",
       [](FaxRecipient& r) {
         r.sendMode = SendModeSecure;
         std::strcpy(r.mailboxId, "200");
         std::strcpy(r.mailboxPassword, "1234");
         std::strcpy(r.relayStationId, "99");
         r.destinationCount = 3;
         // Three destinations of three bytes each, 007, 0#3 and 0**, with no terminator.
         std::memcpy(r.destinations, "0070#30**", 9);
         std::strcpy(r.fCode, "12345678901234567890");
         std::strcpy(r.fCodePassword, "*#1");
       },
       true},
      {"quote in fax number (a fax number character)", [](FaxRecipient& r) { std::strcpy(r.faxNumber, "12\"3"); },
       true},
      {"speed-dial code", [](FaxRecipient& r) { std::strcpy(r.faxNumber, "05*"), r.isSpeedDial = 1; }, true},
      {"apostrophe in speed-dial code", [](FaxRecipient& r) { std::strcpy(r.faxNumber, "0'5"), r.isSpeedDial = 1; },
       false},
      {"long speed-dial code", [](FaxRecipient& r) { std::strcpy(r.faxNumber, "0005"), r.isSpeedDial = 1; }, false},
      {"speed-dial flag 2", [](FaxRecipient& r) { r.isSpeedDial = 2; }, false},
      {"bracket in name", [](FaxRecipient& r) { std::strcpy(r.name, "Bo [x]"); }, false},
      {"structure byte in name", [](FaxRecipient& r) { std::strcpy(r.name, "Bo\3"); }, false},
      {"empty fax number", [](FaxRecipient& r) { r.faxNumber[0] = 0; }, false},
      {"blank in fax number", [](FaxRecipient& r) { std::strcpy(r.faxNumber, "08 123"); }, false},
      {"lower case in fax number", [](FaxRecipient& r) { std::strcpy(r.faxNumber, "08-fax"); }, false},
      {"quote in mailbox", [](FaxRecipient& r) { std::strcpy(r.mailboxId, "1\"4"); }, false},
      {"letter in mailbox password (the export carries it)",
       [](FaxRecipient& r) { std::strcpy(r.mailboxPassword, "12a4"); }, true},
      {"line feed in mailbox password", [](FaxRecipient& r) { std::strcpy(r.mailboxPassword, "1\n2"); }, false},
      {"mailbox without terminator", [](FaxRecipient& r) { std::memcpy(r.mailboxId, "1234", 4); }, false},
      {"quote in relay station", [](FaxRecipient& r) { std::strcpy(r.relayStationId, "4\""); }, false},
      {"quote in destination", [](FaxRecipient& r) { r.destinationCount = 1, std::memcpy(r.destinations, "0\"7", 3); },
       false},
      {"destination shortened to 2 characters",
       [](FaxRecipient& r) { r.destinationCount = 1, std::memcpy(r.destinations, "12\0", 3); }, true},
      {"brace in destination", [](FaxRecipient& r) { r.destinationCount = 1, std::memcpy(r.destinations, "0{7", 3); },
       false},
      {"21 destinations", [](FaxRecipient& r) { r.destinationCount = 21; }, false},
      {"quote in F-code", [](FaxRecipient& r) { std::strcpy(r.fCode, "FC\""); }, false},
      {"letter in F-code password (the export carries it)", [](FaxRecipient& r) { std::strcpy(r.fCodePassword, "ab"); },
       true},
      {"brace in F-code password", [](FaxRecipient& r) { std::strcpy(r.fCodePassword, "1}{2"); }, false},
      {"send mode 2", [](FaxRecipient& r) { r.sendMode = '2'; }, false},
      {"print at relay 'x'", [](FaxRecipient& r) { r.printAtRelay = 'x'; }, false},
      {"communication mode 3", [](FaxRecipient& r) { r.commMode = 3; }, false},
  };
  for (const FieldCase& c : cases) {
    // A fresh record for each case keeps one case's change out of the next.
    FaxRecipient changed = Valid();
    // Named before the change, because some cases overwrite the name; the expected list then takes
    // changed.name as it stands.
    std::strcpy(changed.name, "Bo");
    c.change(changed);
    // Both valid neighbours are expected in either case, so a refused record must neither stop the
    // reading nor shift the records behind it.
    const std::vector<std::string> expected =
        c.taken ? std::vector<std::string>{"Anna", changed.name, "Anna"} : std::vector<std::string>{"Anna", "Anna"};
    EXPECT_EQ(NamesRead(exchangePath, 1028, changed), expected) << c.name;
  }
}

// A name-and-number import carries only these two fields.
TEST_F(ImportFieldRules, NameAndNumberRecordsFollowTheSameRules) {
  exchangePath = Path("DB000000.TMP");
  FaxRecipient changed = Valid();
  std::strcpy(changed.name, "Bo");
  // The comma is a character the dialog's fax number field drops, so here it costs the whole
  // record.
  std::strcpy(changed.faxNumber, "08,123");
  EXPECT_EQ(NamesRead(exchangePath, 1022, changed), (std::vector<std::string>{"Anna", "Anna"}));
  // The same record with only the number replaced now passes, so the refusal above was due to the
  // comma alone.
  std::strcpy(changed.faxNumber, "+46(8)123#");
  EXPECT_EQ(NamesRead(exchangePath, 1022, changed), (std::vector<std::string>{"Anna", "Bo", "Anna"}));
}

}  // namespace

/*
 * Checks the address line that DoFaxNumParam writes for a recipient, character by character. Each
 * case names only the fields it cares about in a Recipient, which Make turns into a full
 * FaxRecipient and Line into text. Two further tests go to the edges: the longest line that valid
 * fields can give, and a record whose fields have no terminator or hold values out of range.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fax_number_param.h"

namespace {

// One recipient as the dialogs store it; unnamed fields keep the template's values.
struct Recipient {
  const char* number = "555";
  std::int32_t commMode = CommModeG3Auto;
  char sendMode = SendModeNormal;
  const char* relayStation = "";
  char printAtRelay = '0';
  const char* destinations = "";  // 3-character codes, packed
  const char* mailbox = "";
  const char* mailboxPassword = "";
  const char* fCode = "";
  const char* fCodePassword = "";
  std::int32_t isSpeedDial = 0;
};

FaxRecipient Make(const Recipient& r) {
  FaxRecipient entry = DefaultFaxRecipient;
  std::strcpy(entry.faxNumber, r.number);
  entry.commMode = r.commMode;
  entry.sendMode = r.sendMode;
  std::strcpy(entry.relayStationId, r.relayStation);
  entry.printAtRelay = r.printAtRelay;
  // The count follows from the packed text: "0120#3" has 6 characters and so 2 codes. They are
  // copied without a terminator, so the count alone tells where they end.
  entry.destinationCount = static_cast<std::int32_t>(std::strlen(r.destinations) / 3);
  std::memcpy(entry.destinations, r.destinations, std::strlen(r.destinations));
  std::strcpy(entry.mailboxId, r.mailbox);
  std::strcpy(entry.mailboxPassword, r.mailboxPassword);
  std::strcpy(entry.fCode, r.fCode);
  std::strcpy(entry.fCodePassword, r.fCodePassword);
  entry.isSpeedDial = r.isSpeedDial;
  return entry;
}

std::string Line(const FaxRecipient& entry) {
  char out[FaxAddressLineSize];
  // Filled with x so that the terminator has to come from DoFaxNumParam; a line written without
  // one would come back with x's behind it and fail the comparison.
  std::memset(out, 'x', sizeof out);
  DoFaxNumParam(&entry, out);
  return out;
}

TEST(FaxNumberParam, BuildsTheDevicesAddressLine) {
  struct Case {
    const char* what;
    Recipient recipient;
    const char* line;
  };
  // In the relay case {100071001200#3} is 10, the station padded to 007, the print flag 1, then
  // each code with a 0 before it: 0012 and 00#3. Mailboxes are padded the same way, 15 to 015,
  // with the password straight after. Capital letters become their telephone key, so FAX gives
  // 329. A speed dial is the code in apostrophes and nothing else.
  const Case cases[] = {
      {"plain number", {}, "555{20}{30}\n"},
      {"letters, F4800", {.number = "FAX", .commMode = CommModeF4800}, "329{20}{32}\n"},
      {"relay, printed there, two destinations",
       {.sendMode = SendModeRelay, .relayStation = "7", .printAtRelay = '1', .destinations = "0120#3"},
       "555{100071001200#3}{20}{30}\n"},
      {"relay of two digits, not printed, no destinations",
       {.sendMode = SendModeRelay, .relayStation = "42"},
       "555{100420}{20}{30}\n"},
      {"secure mailbox", {.sendMode = SendModeSecure, .mailbox = "15"}, "555{20}{30}{40015}\n"},
      {"mailbox of three digits with password",
       {.sendMode = SendModeSecure, .mailbox = "200", .mailboxPassword = "1234"},
       "555{20}{30}{402001234}\n"},
      {"G4 auto, F-code", {.commMode = CommModeG4Auto, .fCode = "123"}, "555{20}{34}{5123}\n"},
      {"F-code and its password", {.fCode = "123", .fCodePassword = "9*#"}, "555{20}{30}{5123}{69*#}\n"},
      {"relay before the constant group, F-code after",
       {.sendMode = SendModeRelay, .relayStation = "1", .printAtRelay = '1', .destinations = "00*", .fCode = "7"},
       "555{100011000*}{20}{30}{57}\n"},
      {"speed dial", {.number = "005", .isSpeedDial = 1}, "'005'\n"},
      {"speed dial drops relay and F-code",
       {.number = "12*",
        .sendMode = SendModeRelay,
        .relayStation = "7",
        .destinations = "012",
        .fCode = "123",
        .fCodePassword = "1",
        .isSpeedDial = 1},
       "'12*'\n"},
      {"secure without mailbox, password stored",
       {.sendMode = SendModeSecure, .mailboxPassword = "1234"},
       "555{20}{30}\n"},
      {"normal mode ignores relay and mailbox fields",
       {.relayStation = "7", .destinations = "012", .mailbox = "15", .mailboxPassword = "1234"},
       "555{20}{30}\n"},
      {"30 characters used whole",
       {.number = "0123456789ABCDEFGHIJKLMNOPQRST"},
       "012345678922233344455566677778{20}{30}\n"},
      {"lower case kept", {.number = "555abc"}, "555abc{20}{30}\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Line(Make(c.recipient)), c.line) << c.what;
}

TEST(FaxNumberParam, TheLongestLineFitsItsBuffer) {
  const Recipient longest{.number = "012345678901234567890123456789",
                          .sendMode = SendModeRelay,
                          .relayStation = "99",
                          .printAtRelay = '1',
                          .destinations = "001002003004005006007008009010011012013014015016017018019020",
                          .fCode = "12345678901234567890",
                          .fCodePassword = "*#345678901234567890"};
  std::string relay = "{100991";
  for (int code = 1; code <= 20; ++code) relay += "00" + std::string(code < 10 ? "0" : "") + std::to_string(code);
  const std::string line = Line(Make(longest));
  EXPECT_EQ(line, std::string(longest.number) + relay + "}{20}{30}{512345678901234567890}{6*#345678901234567890}\n");
  // 30 for the number, 88 for the relay group with its 20 codes, 8 for {20}{30}, 23 for each
  // F-code group and 1 for the line feed make 173. The buffer needs one more for the terminator.
  EXPECT_EQ(line.size(), 173u);
}

TEST(FaxNumberParam, FieldsWithoutTerminatorOrOutOfRangeStayInsideTheRecord) {
  FaxRecipient entry = Make({.sendMode = SendModeRelay, .relayStation = "7"});
  std::memset(entry.faxNumber, '9', sizeof entry.faxNumber);
  std::memset(entry.fCode, '1', sizeof entry.fCode);
  std::memset(entry.fCodePassword, '2', sizeof entry.fCodePassword);
  entry.destinationCount = 1000;
  // The lowest 32-bit value. The line is expected to show -4294967296, twice as much, which no
  // longer fits in 32 bits, so the calculation has to be done in a wider type.
  entry.commMode = -2147483647 - 1;
  const std::string line = Line(entry);
  // The number must stop after 30 characters although the field has no end. The relay destinations
  // are not compared, only what stands before and after them.
  EXPECT_EQ(line.substr(0, 31), std::string(30, '9') + "{");
  EXPECT_NE(line.find("{20}{3-4294967296}{5" + std::string(20, '1') + "}{6" + std::string(20, '2') + "}\n"),
            std::string::npos);
}

}  // namespace

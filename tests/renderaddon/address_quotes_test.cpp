// No quote or apostrophe reaches a fax address line, whatever a field
// holds: they would end the speed-dial code's apostrophes, or the device
// would read them inside a brace group.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fax_number_param.h"

namespace {

struct QuoteCase {
  const char* name;
  const char* number;
  char sendMode;
  const char* station;   // relay station ID, or the mailbox ID in secure mode
  const char* password;  // mailbox password
  const char* fCode;
  const char* fCodePassword;
  std::int32_t isSpeedDial;
  const char* line;
};

class AddressQuotes : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(AddressQuotes, AreLeftOut) {
  const QuoteCase& c = GetParam();
  FaxRecipient entry = DefaultFaxRecipient;
  std::strcpy(entry.faxNumber, c.number);
  entry.sendMode = c.sendMode;
  if (c.sendMode == SendModeRelay) {
    std::strcpy(entry.relayStationId, c.station);
    entry.destinationCount = 2;
    std::memcpy(entry.destinations, "0'1\"07", 6);
  } else {
    std::strcpy(entry.mailboxId, c.station);
    std::strcpy(entry.mailboxPassword, c.password);
  }
  std::strcpy(entry.fCode, c.fCode);
  std::strcpy(entry.fCodePassword, c.fCodePassword);
  entry.isSpeedDial = c.isSpeedDial;
  char line[FaxAddressLineSize];
  DoFaxNumParam(&entry, line);
  EXPECT_EQ(std::string(line), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, AddressQuotes,
    ::testing::Values(QuoteCase{"TypedNumber", "12\"3", '0', "", "", "", "", 0, "123{20}{30}\n"},
                      QuoteCase{"NumberApostropheAndBraces", "1'2{3}", '0', "", "", "", "", 0, "123{20}{30}\n"},
                      QuoteCase{"SecureGroupAndFCodes", "555", '4', "1\"4", "\"7", "FC\"", "PW\"", 0,
                                "555{20}{30}{400147}{5FC}{6PW}\n"},
                      QuoteCase{"RelayGroup", "555", '1', "'7", "", "", "", 0, "555{100070001007}{20}{30}\n"},
                      QuoteCase{"SpeedDialCode", "0'5", '0', "", "", "", "", 1, "'05'\n"},
                      QuoteCase{"SpeedDialQuote", "\"5\"", '0', "", "", "", "", 1, "'5'\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

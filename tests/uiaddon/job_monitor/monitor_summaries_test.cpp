// The job monitor's summaries and bin names of a job.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "job_monitor/monitor_summaries.h"

namespace {

// Copies at most 30 bytes into each field and no terminator. The zeroed structure supplies the
// null after a shorter text.
FaxRecipient Recipient(const std::string& name, const std::string& number) {
  FaxRecipient recipient{};
  std::memcpy(recipient.name, name.data(), std::min<std::size_t>(name.size(), 30));
  std::memcpy(recipient.faxNumber, number.data(), std::min<std::size_t>(number.size(), 30));
  return recipient;
}

TEST(MonitorSummaries, NameAndNumberOfTheFirstRecipientWithTheOthersCounted) {
  // 25 and 29 characters long, so both fit a 31-character summary alone but must be cut once a
  // suffix for the other recipients follows.
  const std::string name25 = "Bertil Andersson-Lindgren";
  const std::string number29 = "00468123456789012345678901234";
  // The suffix decides the cut: " and 11 others" takes 14 characters, so 17 of the name remain,
  // and " ..." takes 4, so 27 digits remain. In the last case letters become their phone keypad
  // digits, FAXA giving 3292.
  const struct {
    std::string name, number;
    int count;
    std::string nameSummary, numberSummary;
  } cases[] = {
      {"Anna Ek", "0701234567", 1, "Anna Ek", "0701234567"},
      {"Anna Ek", "0701234567", 2, "Anna Ek and 1 others", "0701234567 ..."},
      {"", "123", 1, "Ok\xE4ntNamn", "123"},
      {"", "123", 2, "1:a Ok\xE4ntNamn and 1 others", "123 ..."},
      {name25, "123", 12, name25.substr(0, 17) + " and 11 others", "123 ..."},
      {"Anna", number29, 3, "Anna and 2 others", number29.substr(0, 27) + " ..."},
      {"Anna", number29, 1, "Anna", number29},
      {"Anna", std::string(27, '1'), 2, "Anna and 1 others", std::string(27, '1') + " ..."},
      {"Kundtjanst", "08-FAXA", 1, "Kundtjanst", "08-3292"},
  };
  for (const auto& c : cases) {
    // Just the first entry is filled even when the count is 12, as the others enter the summaries
    // through the count alone.
    RecipientList recipients{};
    recipients.count = c.count;
    recipients.entries[0] = Recipient(c.name, c.number);
    char nameSummary[32], numberSummary[32];
    BuildNameSummary(recipients, nameSummary);
    BuildNumberSummary(recipients, numberSummary);
    EXPECT_EQ(std::string(nameSummary), c.nameSummary) << c.name << " x" << c.count;
    EXPECT_EQ(std::string(numberSummary), c.numberSummary) << c.number << " x" << c.count;
    // 31 characters and the null fill the 32-byte buffer exactly.
    EXPECT_LE(std::strlen(nameSummary), 31u);
  }
}

TEST(MonitorSummaries, OutputBinsHaveNamesOnlyFromZeroToThree) {
  const struct {
    int bin;
    const char* name;
  } cases[] = {{0, "Mittenutmatningsfack"},
               {1, "Sidoutmatningsfack"},
               {2, "\xD6vre utm.fack i efterb."},
               {3, "Nedre utm.fack i efterb."},
               {4, ""},
               {7, ""},
               {-1, ""}};
  for (const auto& c : cases) {
    char name[80];
    std::memset(name, 0x5A, sizeof name);
    BuildOutputBinName(c.bin, name);
    EXPECT_STREQ(name, c.name) << c.bin;
    EXPECT_EQ(name[79], 0);
  }
}

}  // namespace

// plovhost tables labels the slots in Swedish, one slot a line.
#include "command/table_report.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(TableReport, LabelsEverySlotInSwedish) {
  // Starts with every slot zero, so only the two set below have a value and slot 16 must be
  // reported as 0.
  AddOnTable table{};
  table.magic = 1235;
  table.addOnId = 1388;
  std::ostringstream out;
  WriteTableReport(out, table);
  const std::string report = out.str();
  EXPECT_NE(report.find("  fack 0  magiskt tal                   1235\n"), std::string::npos) << report;
  EXPECT_NE(report.find("  fack 3  tilläggets id                 1388\n"), std::string::npos) << report;
  EXPECT_NE(report.find("  fack 16 återanrop för skrivning       0\n"), std::string::npos) << report;
  // English labels must not appear anywhere in the report; "set" is looked for only at the end of
  // a line.
  for (const char* english : {"slot", "size", "record", "callback", "default", "set\n"})
    EXPECT_EQ(report.find(english), std::string::npos) << english;
}

}  // namespace

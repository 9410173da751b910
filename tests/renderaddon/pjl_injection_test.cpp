// Text from outside the add-on (document names, account stamps, IDs, fax
// numbers) must never add, end or split a line of the PJL stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "host_job.h"
#include "plat/system.h"

namespace {

// The stream's lines, each with the line end it had.
std::vector<std::string> Lines(const std::string& stream) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only LF ends a line here. A lone CR stays inside its line, where the check for control
  // characters finds it: "a\rb\nc" gives "a\rb\n" and "c".
  for (std::size_t end; (end = stream.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(stream.substr(start, end + 1 - start));
  if (start < stream.size()) lines.push_back(stream.substr(start));
  return lines;
}

// The commands each line may start with, the quotes it carries and whether
// it ends in CR LF; anything else is a line the writer did not mean.
struct Meant {
  const char* command;
  int quotes;
  bool crlf;
};
// Each command is matched as a prefix. HOLD=STORE includes its line end, so nothing can follow it
// unnoticed, and an injected @PJL SET HOLD=OFF on a line of its own matches no entry.
const Meant meantLines[] = {
    {"@PJL COMMENT - Job started at \"", 2, true},
    {"@PJL COMMENT - Job ended at \"", 2, true},
    {"@PJL JOBINFO ACCTUSER=\"@", 2, true},
    {"@PJL JOBINFO JOBCLIENTID = ", 0, true},
    {"@PJL SET USERNAME=\"", 2, true},
    {"@PJL SET JOBNAME=\"", 2, true},
    {"@PJL SET HOLDKEY=\"", 2, true},
    {"@PJL SET HOLD=STORE\r\n", 0, true},
    {"@PJL TELRIN FAXNUM = ", 0, false},
    {"@PJL TELRIN FAXRES = ", 0, true},
    {"@PJL TELRIN TXRPT = ", 0, true},
    {"@PJL TELRIN TXHDR = ", 0, false},
};

void ExpectOnlyMeantLines(const std::string& stream) {
  for (const std::string& line : Lines(stream)) {
    const Meant* meant = nullptr;
    for (const Meant& m : meantLines)
      if (line.starts_with(m.command)) meant = &m;
    ASSERT_NE(meant, nullptr) << "unexpected line: " << line;
    // The prefix match makes the line long enough for this cut. Where LF alone is meant, a CR
    // before it stays in the body and fails the control check.
    const std::string body = line.substr(0, line.size() - (meant->crlf ? 2 : 1));
    EXPECT_TRUE(line.ends_with(meant->crlf ? "\r\n" : "\n")) << line;
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would fail.
    for (char c : body) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << line;
    if (meant->quotes >= 0) {
      EXPECT_EQ(std::count(body.begin(), body.end(), '"'), meant->quotes) << line;
    }
  }
}

class PjlInjection : public ::testing::Test {
 protected:
  void SetUp() override { plat::SetSetting("PLOV_LOCAL_TIME", "2024-05-06 14:03:09"); }
  void TearDown() override { plat::ClearSetting("PLOV_LOCAL_TIME"); }
  HostJob job;
};

TEST_F(PjlInjection, SecurePrintFieldsCannotAddLines) {
  job.job().outputMode = OutputModeSecure;
  job.job().jobMonitor = 1;
  job.SetAccountStamp("anna\"\r\n@PJL SET HOLD=OFF\\PC7");
  // The 24-byte cut falls right after the LF: 7 letters, CR, 15 bytes of command and LF. Cutting
  // before cleaning therefore loses the x; cleaning first would have let it through.
  job.SetHostDocumentName("Rapport\r@PJL SET QTY=99\n\"x");
  std::strcpy(job.doc().userId, "bo\"\n@PJL RESET");
  std::strcpy(job.doc().holdKey, "4\r\"1");
  std::strcpy(job.doc().jobClientId, "TRV.1\r\n@PJL ENTER LANGUAGE=PCL \"x\"");

  const std::string stream = job.WriteWholeJob();
  ExpectOnlyMeantLines(stream);
  EXPECT_EQ(stream,
            "@PJL COMMENT - Job started at \"Time 14:03:09\"\r\n"
            "@PJL JOBINFO ACCTUSER=\"@anna@PJL SET HOLD=OFF\\PC7\"\r\n"
            "@PJL JOBINFO JOBCLIENTID = TRV.1@PJL ENTER LANGUAGE=PCL x\r\n"  // a bare value: no quotes
            "@PJL SET USERNAME=\"bo@PJL RESET\"\r\n"
            "@PJL SET JOBNAME=\"Rapport@PJL SET QTY=99\"\r\n"  // the first 24 bytes, then cleaned
            "@PJL SET HOLDKEY=\"41\"\r\n"
            "@PJL SET HOLD=STORE\r\n"
            "@PJL COMMENT - Job ended at \"Time 14:03:09\"\r\n");
}

TEST_F(PjlInjection, SettingsDocumentNameCannotAddLines) {
  job.job().outputMode = OutputModeSecure;
  // The quote and the line ends go, and the command text that remains sits inside the quoted job
  // name.
  std::strcpy(job.doc().documentName, "\"\r\n@PJL SET HOLD=OFF\r\n");
  const std::string stream = job.Write(WritePhaseHeaderJob);
  ExpectOnlyMeantLines(stream);
  EXPECT_NE(stream.find("@PJL SET JOBNAME=\"@PJL SET HOLD=OFF\"\r\n"), std::string::npos);
}

TEST_F(PjlInjection, RecipientFieldsCannotAddLines) {
  job.job().outputMode = OutputModeFax;
  FaxRecipient& plain = job.AddRecipient();
  std::strcpy(plain.faxNumber, "555\n@PJL TELRIN FAXNUM = 666");  // letters become digits
  // The F code comes out as {51@PJL} and the password as {62}: a leading 5 or 6, then the field
  // without its CR and LF.
  std::strcpy(plain.fCode, "1\r\n@PJL");
  std::strcpy(plain.fCodePassword, "2\n");
  FaxRecipient& relay = job.AddRecipient();
  std::strcpy(relay.faxNumber, "\"08\"\t12");  // a quote may be typed, but never reaches the line
  relay.sendMode = SendModeRelay;
  std::strcpy(relay.relayStationId, "\n7");
  relay.printAtRelay = '\r';
  relay.destinationCount = 2;
  // The literal is in two parts because \0 followed by 2 would be read as the single octal escape
  // \02. The six bytes are 0, LF, 1, CR, NUL and 2.
  std::memcpy(relay.destinations,
              "0\n1\r\0"
              "2",
              6);
  FaxRecipient& secure = job.AddRecipient();
  std::strcpy(secure.faxNumber, "777");
  secure.sendMode = SendModeSecure;
  // Cleaned, the mailbox is 15 and the password 14, the last four digits of {4001514}.
  std::strcpy(secure.mailboxId, "1\n5");
  std::strcpy(secure.mailboxPassword, "1\r\n4");
  FaxRecipient& speedDial = job.AddRecipient();
  // A speed dial is written between single quotes, so the count of double quotes for its line
  // stays at zero.
  std::strcpy(speedDial.faxNumber, "0\"\n5");
  speedDial.isSpeedDial = 1;

  const std::string stream = job.Write(WritePhaseHeaderJob);
  ExpectOnlyMeantLines(stream);
  EXPECT_EQ(stream,
            "@PJL TELRIN FAXNUM = 555@755 835746 329686 = 666{20}{30}{51@PJL}{62}\n"
            "@PJL TELRIN FAXNUM = 0812{1000700102}{20}{30}\n"
            "@PJL TELRIN FAXNUM = 777{20}{30}{4001514}\n"
            "@PJL TELRIN FAXNUM = '05'\n"
            "@PJL TELRIN FAXRES = FINE\r\n"
            "@PJL TELRIN TXRPT = ONERROR\r\n"
            "@PJL TELRIN TXHDR = ON\n");
}

}  // namespace

/*
 * Checks the PJL bytes that the add-on writes for fax, secure and sample print jobs, and when it
 * must stay silent. Most tests change the records of a HostJob, run one phase or the whole job
 * through it and compare the returned text. The clock is pinned, so the start and end comments are
 * fixed strings. Tables of cases run on a single job within a test, so a value set by one case
 * lasts until another overwrites it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host_job.h"
#include "plat/system.h"
#include "time_string.h"

namespace {

const std::string startLine = "@PJL COMMENT - Job started at \"Time 14:03:09\"\r\n";
const std::string endLine = "@PJL COMMENT - Job ended at \"Time 14:03:09\"\r\n";

// GoogleTest builds a new fixture for each test, so every test starts from the default records.
// The clock setting is outside the fixture and has to be cleared in TearDown.
class PjlWriter : public ::testing::Test {
 protected:
  void SetUp() override { plat::SetSetting("PLOV_LOCAL_TIME", "2024-05-06 14:03:09"); }
  void TearDown() override { plat::ClearSetting("PLOV_LOCAL_TIME"); }

  // Copies up to the terminator and leaves the bytes behind it as they were; the text and its
  // terminator must fit the field.
  void SetText(char* field, const char* text) { std::strcpy(field, text); }
  // Two recipients, resolution fine, report on error, header on, sent at 8:05.
  void MakeWorkedFaxJob() {
    job.job().outputMode = OutputModeFax;
    job.SetAccountStamp("anna\\PC7");
    SetText(job.AddRecipient().faxNumber, "555");
    FaxRecipient& speedDial = job.AddRecipient();
    SetText(speedDial.faxNumber, "005");
    speedDial.isSpeedDial = 1;
    job.sending().delayedSend = 1;
    job.sending().sendHour = 8;
    job.sending().sendMinute = 5;
  }

  HostJob job;
};

TEST_F(PjlWriter, WritesTheWorkedFaxJobByteForByte) {
  MakeWorkedFaxJob();
  // The line ends are mixed: FAXNUM, TXHDR and DELAYSEND lines end in LF alone, the others in CR
  // LF. The speed dial is quoted and gets no {20}{30}.
  EXPECT_EQ(job.WriteWholeJob(), startLine +
                                     "@PJL JOBINFO ACCTUSER=\"@anna\\PC7\"\r\n"
                                     "@PJL TELRIN FAXNUM = 555{20}{30}\n"
                                     "@PJL TELRIN FAXNUM = '005'\n"
                                     "@PJL TELRIN FAXRES = FINE\r\n"
                                     "@PJL TELRIN TXRPT = ONERROR\r\n"
                                     "@PJL TELRIN TXHDR = ON\n"
                                     "@PJL TELRIN DELAYSEND = 08:05\n" +
                                     endLine);
  EXPECT_TRUE(job.writesPassedOne());
}

TEST_F(PjlWriter, TimeTextHasTheHourWithoutLeadingZero) {
  struct Case {
    const char* clock;
    const char* text;
  };
  // Only the hour loses its leading zero: 09:05:07 becomes 9:05:07, and midnight keeps one digit,
  // 0:00:00.
  const Case cases[] = {
      {"2024-05-06 09:05:07", "Time 9:05:07"},
      {"2024-05-06 00:00:00", "Time 0:00:00"},
      {"2024-05-06 23:59:59", "Time 23:59:59"},
      {"2024-05-06 10:10:10", "Time 10:10:10"},
  };
  for (const Case& c : cases) {
    plat::SetSetting("PLOV_LOCAL_TIME", c.clock);
    char buffer[32];
    const int length = DoTimeString(buffer);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length)), c.text) << c.clock;
  }
}

TEST_F(PjlWriter, CallsThatWriteNothing) {
  MakeWorkedFaxJob();
  // With the monitor on, a client ID and recipients, the start and settings phases have lines to
  // write, so an empty result comes from the arguments of the call.
  job.job().jobMonitor = 1;
  SetText(job.doc().jobClientId, "TRV.1");
  struct Case {
    const char* what;
    std::int32_t addOnId, phase, suppress;
  };
  // Suppress is tried with 1 and with -5: a writer that tested for 1 alone would fail the last
  // case.
  const Case cases[] = {
      {"another identifier", 1387, WritePhaseHeaderStart, 0},
      {"another identifier at the end", 0, WritePhaseTrailer, 0},
      {"phase 4", FaxAddOnId, 4, 0},
      {"negative phase", FaxAddOnId, -1, 0},
      {"suppressed start", FaxAddOnId, WritePhaseHeaderStart, 1},
      {"suppressed settings", FaxAddOnId, WritePhaseHeaderJob, -5},
  };
  for (const Case& c : cases) EXPECT_EQ(job.Write(c.phase, c.suppress, c.addOnId), "") << c.what;
}

TEST_F(PjlWriter, EndCommentIgnoresTheSuppressFlag) {
  for (std::int32_t phase : {WritePhaseTrailer, WritePhaseTrailerAlternate})
    for (std::int32_t suppress : {0, 1}) EXPECT_EQ(job.Write(phase, suppress), endLine) << phase;
}

TEST_F(PjlWriter, HostListWithoutTheFaxAddOnWritesNothing) {
  MakeWorkedFaxJob();
  // The calls still pass the fax add-on's identifier, so the missing block alone silences them,
  // the end comment included.
  job.RemoveFaxAddOn();
  for (std::int32_t phase : {WritePhaseHeaderStart, WritePhaseHeaderJob, WritePhaseTrailer, WritePhaseTrailerAlternate})
    EXPECT_EQ(job.Write(phase), "") << phase;
}

TEST_F(PjlWriter, StartLinesWithAccountAndClientId) {
  struct Case {
    const char* stamp;
    std::int32_t monitor;
    const char* clientId;
    std::string lines;
  };
  // The account line is there even for an empty stamp, as "@". The client ID line needs a monitor
  // value of exactly 1 and an ID that is not empty; 2 counts as off.
  const Case cases[] = {
      {"anna\\PC7", 1, "TRV.17", "@PJL JOBINFO ACCTUSER=\"@anna\\PC7\"\r\n@PJL JOBINFO JOBCLIENTID = TRV.17\r\n"},
      {"", 0, "", "@PJL JOBINFO ACCTUSER=\"@\"\r\n"},
      {"anna\\PC7", 1, "", "@PJL JOBINFO ACCTUSER=\"@anna\\PC7\"\r\n"},        // monitor on, no client ID
      {"anna\\PC7", 0, "TRV.17", "@PJL JOBINFO ACCTUSER=\"@anna\\PC7\"\r\n"},  // monitor off
      {"anna\\PC7", 2, "TRV.17", "@PJL JOBINFO ACCTUSER=\"@anna\\PC7\"\r\n"},
      {"Anna-Karin Str\xF6m\\EKONOMI-PC-012", 0, "",  // 31 characters fill the stamp
       "@PJL JOBINFO ACCTUSER=\"@Anna-Karin Str\xF6m\\EKONOMI-PC-012\"\r\n"},
  };
  for (const Case& c : cases) {
    job.SetAccountStamp(c.stamp);
    job.job().jobMonitor = c.monitor;
    SetText(job.doc().jobClientId, c.clientId);
    EXPECT_EQ(job.Write(WritePhaseHeaderStart), startLine + c.lines)
        << c.stamp << " / " << c.monitor << " / " << c.clientId;
  }
}

TEST_F(PjlWriter, SecureAndSamplePrint) {
  SetText(job.doc().userId, "anna");
  SetText(job.doc().holdKey, "4711");
  SetText(job.doc().documentName, "Offert");
  job.SetHostDocumentName("Microsoft Word - Offert.docx");
  job.job().outputMode = OutputModeSecure;
  EXPECT_EQ(job.Write(WritePhaseHeaderJob),
            "@PJL SET USERNAME=\"anna\"\r\n"
            "@PJL SET JOBNAME=\"Offert\"\r\n"
            "@PJL SET HOLDKEY=\"4711\"\r\n"
            "@PJL SET HOLD=STORE\r\n");
  // The hold key is still 4711 here, but sample print leaves its line out and holds with PROOF
  // instead of STORE.
  job.job().outputMode = OutputModeSample;
  EXPECT_EQ(job.Write(WritePhaseHeaderJob),
            "@PJL SET USERNAME=\"anna\"\r\n"
            "@PJL SET JOBNAME=\"Offert\"\r\n"
            "@PJL SET HOLD=PROOF\r\n");
  for (std::int32_t mode : {0, 4, -1}) {
    job.job().outputMode = mode;
    EXPECT_EQ(job.Write(WritePhaseHeaderJob), "") << mode;
  }
}

TEST_F(PjlWriter, JobNameIsTheSettingsNameElseTheHostsFirst24Bytes) {
  struct Case {
    const char* settingsName;
    const char* hostName;
    const char* jobName;
  };
  // The first name is cut after its 24th byte, the s of slutversion. A settings name of exactly 24
  // characters is kept whole, and with both names empty the line is still written.
  const Case cases[] = {
      {"", "Kvartalsrapport 2024 - slutversion", "Kvartalsrapport 2024 - s"},
      {"", "012345678901234567890123456789", "012345678901234567890123"},
      {"", "Brev", "Brev"},
      {"", "", ""},
      {"Offert", "Microsoft Word - Offert.docx", "Offert"},
      {"123456789012345678901234", "Brev", "123456789012345678901234"},
  };
  job.job().outputMode = OutputModeSample;
  for (const Case& c : cases) {
    SetText(job.doc().documentName, c.settingsName);
    job.SetHostDocumentName(c.hostName);
    EXPECT_EQ(job.Write(WritePhaseHeaderJob), std::string("@PJL SET USERNAME=\"\"\r\n@PJL SET JOBNAME=\"") + c.jobName +
                                                  "\"\r\n@PJL SET HOLD=PROOF\r\n")
        << c.settingsName << " / " << c.hostName;
  }
}

TEST_F(PjlWriter, QuantityRule) {
  struct Case {
    const char* what;
    std::int32_t mode, master, always, perOption, optionWord, perBin1, bin, copies;
    bool line;
  };
  // The line needs a master value of 1 and a mode other than fax. Then sample print or the always
  // switch is enough, the latter with 3 copies too. Otherwise the job must have one copy and
  // either the option switch with option word 1 or the bin switch with bin 1: bin 1 with two
  // copies gives no line.
  const Case cases[] = {
      {"sample print, one copy", OutputModeSample, 1, 0, 0, 0, 0, 0, 1, true},
      {"sample print, master off", OutputModeSample, 0, 1, 1, 1, 1, 1, 1, false},
      {"master switch 2 is not on", OutputModeSample, 2, 1, 0, 0, 0, 0, 1, false},
      {"always", 0, 1, 1, 0, 0, 0, 0, 3, true},
      {"secure print, always", OutputModeSecure, 1, 1, 0, 0, 0, 0, 2, true},
      {"option word, one copy", 0, 1, 0, 1, 1, 0, 0, 1, true},
      {"option word, two copies", 0, 1, 0, 1, 1, 0, 0, 2, false},
      {"option word 0", 0, 1, 0, 1, 0, 0, 0, 1, false},
      {"option switch off", 0, 1, 0, 0, 1, 0, 0, 1, false},
      {"bin 1, one copy", 0, 1, 0, 0, 0, 1, 1, 1, true},
      {"bin 1, two copies", 0, 1, 0, 0, 0, 1, 1, 2, false},
      {"bin 2, one copy", 0, 1, 0, 0, 0, 1, 2, 1, false},
      {"nothing asks for it", 0, 1, 0, 0, 0, 0, 1, 1, false},
      {"fax never", OutputModeFax, 1, 1, 1, 1, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    job.job().outputMode = c.mode;
    job.printer().quantityMaster = c.master;
    job.job().quantityAlways = c.always;
    job.printer().quantityOneCopyOption = c.perOption;
    job.job().optionWord = c.optionWord;
    job.printer().quantityOneCopyBin1 = c.perBin1;
    job.job().outputBin = c.bin;
    job.job().copyCount = c.copies;
    const std::string qty = "@PJL SET QTY=" + std::to_string(c.copies) + "\n";
    const std::string out = job.Write(WritePhaseHeaderJob);
    // The line must be the last of the phase and carry the copy count; the search for QTY also
    // catches one with another number or place.
    EXPECT_EQ(out.ends_with(qty), c.line) << c.what << ": " << out;
    EXPECT_EQ(out.find("QTY") != std::string::npos, c.line) << c.what;
  }
}

TEST_F(PjlWriter, FaxSettingsLines) {
  MakeWorkedFaxJob();
  job.sending().recipients.count = 1;
  struct Case {
    std::int32_t resolution, report, header, delayed;
    std::string lines;
  };
  // Report 0 means ON and 2 means OFF. Header and delayed send count as on only at 1, so header 2
  // gives OFF and delayed 2 writes no time.
  const Case cases[] = {
      {0, 0, 0, 1,
       "FAXRES = NORMAL\r\n@PJL TELRIN TXRPT = ON\r\n@PJL TELRIN TXHDR = OFF\n"
       "@PJL TELRIN DELAYSEND = 08:05\n"},
      {2, 2, 1, 0, "FAXRES = SUPERFINE\r\n@PJL TELRIN TXRPT = OFF\r\n@PJL TELRIN TXHDR = ON\n"},
      {3, 1, 2, 2, "FAXRES = ULTRAFINE\r\n@PJL TELRIN TXRPT = ONERROR\r\n@PJL TELRIN TXHDR = OFF\n"},
  };
  for (const Case& c : cases) {
    job.doc().resolution = c.resolution;
    job.doc().report = c.report;
    job.doc().header = c.header;
    job.sending().delayedSend = c.delayed;
    EXPECT_EQ(job.Write(WritePhaseHeaderJob), "@PJL TELRIN FAXNUM = 555{20}{30}\n@PJL TELRIN " + c.lines)
        << c.resolution;
  }
}

TEST_F(PjlWriter, DelayedSendTimeHasTwoDigitsEach) {
  MakeWorkedFaxJob();
  struct Case {
    std::int32_t hour, minute;
    const char* time;
  };
  const Case cases[] = {{0, 0, "00:00"}, {23, 59, "23:59"}, {12, 7, "12:07"}};
  for (const Case& c : cases) {
    job.sending().sendHour = c.hour;
    job.sending().sendMinute = c.minute;
    EXPECT_TRUE(job.Write(WritePhaseHeaderJob).ends_with(std::string("@PJL TELRIN DELAYSEND = ") + c.time + "\n"))
        << c.time;
  }
}

TEST_F(PjlWriter, FaxWithoutRecipientsWritesNoFaxCommands) {
  MakeWorkedFaxJob();
  job.sending().recipients.count = 0;
  // With both quantity switches on, the empty result shows that fax mode writes no quantity line
  // even without recipients.
  job.printer().quantityMaster = 1;
  job.job().quantityAlways = 1;
  EXPECT_EQ(job.Write(WritePhaseHeaderJob), "");
  EXPECT_EQ(job.Write(WritePhaseHeaderStart), startLine + "@PJL JOBINFO ACCTUSER=\"@anna\\PC7\"\r\n");
}

TEST_F(PjlWriter, ReadsTheFaxRecordsOfTheFaxAddOnsBlock) {
  // The foreign block's records start at byte 8: a writer that used them
  // would find no recipients there.
  MakeWorkedFaxJob();
  // The count is already at its limit, so the loop fills the entries itself instead of calling
  // AddRecipient, which would append behind the last.
  job.sending().recipients.count = MaxRecipients;
  for (int i = 2; i < MaxRecipients; ++i) {
    job.sending().recipients.entries[i] = DefaultFaxRecipient;
    std::snprintf(job.sending().recipients.entries[i].faxNumber, FaxTextField, "%d", 1000 + i);
  }
  const std::string out = job.Write(WritePhaseHeaderJob);
  // The first search checks the join between the worked job's two recipients and the loop's; the
  // second that 1000 + 49 is the last number before the settings.
  EXPECT_NE(out.find("@PJL TELRIN FAXNUM = '005'\n@PJL TELRIN FAXNUM = 1002{20}{30}\n"), std::string::npos);
  EXPECT_NE(out.find("@PJL TELRIN FAXNUM = 1049{20}{30}\n@PJL TELRIN FAXRES"), std::string::npos);
}

}  // namespace

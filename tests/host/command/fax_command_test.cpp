// Fax jobs whose recipients come from the command line, through the real
// add-ons: their dialogs are filled as a user would fill them, so their
// rules and messages decide.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <sstream>

#include "command/print_command.h"
#include "driver/addon_library.h"
#include "driver/host_context.h"
#include "job/print_job.h"
#include "plat/system.h"
#include "support/child_program.h"
#include "support/file_bytes.h"
#include "support/real_addons.h"
#include "support/scratch_folder.h"

namespace {

// The PJL exit sequence that opens a job and closes it. The kill test below takes a file that ends
// with it for a whole job.
const std::string Uel = "\x1B%-12345X";

// Most tests call the print command inside this process through print(); those about simultaneous,
// unprivileged or killed jobs start the real plovhost. Each test has its own folder and freshly
// loaded add-ons, while the rendered document is shared by the suite.
class FaxCommandTest : public ::testing::Test {
 protected:
  // The sample rendered once: a PCL XL document passes without Ghostscript,
  // so the many jobs here cost only their dialogs.
  static void SetUpTestSuite() {
    // Held by pointer so that the folder is made when the suite starts and removed when it ends,
    // not with each test's fixture.
    document = new ScratchFolder;
    PrintJobRequest request;
    request.input = SAMPLE_PDF;
    std::string error;
    const auto job = RunPrintJob({ForeignAddOnTable()}, request, error);
    ASSERT_TRUE(job) << error;
    WriteBytes(document->file("sample.pxl"), job->body());
  }
  static void TearDownTestSuite() { delete document; }
  static inline ScratchFolder* document = nullptr;

  void SetUp() override {
    // The time, user and computer are fixed because they appear in the job's header, which one
    // test compares byte for byte.
    ASSERT_FALSE(folder.path().empty());
    plat::SetSetting("PLOV_WINDIR", folder.file("windows"));
    plat::SetSetting("PLOV_LOCAL_TIME", "2024-05-02 14:03:09");
    plat::SetSetting("PLOV_USER_NAME", "anna");
    plat::SetSetting("PLOV_COMPUTER_NAME", "PC7");
    // A fatal failure inside load() would only leave load() itself; the macro carries it on, so
    // that no test runs with add-ons that did not load.
    ASSERT_NO_FATAL_FAILURE(addOns.load());
  }
  void TearDown() override {
    for (const char* name : {"PLOV_WINDIR", "PLOV_LOCAL_TIME", "PLOV_USER_NAME", "PLOV_COMPUTER_NAME"})
      plat::ClearSetting(name);
  }

  // plovhost print ARGS... DOCUMENT: the exit status, 2 for a wrong command line.
  int print(std::vector<std::string> args, const std::string& standardInput = "") {
    // The document goes last, after the options. args is a copy, so the caller's list stays as it
    // was.
    args.push_back(document->file("sample.pxl"));
    // Both streams are emptied first, so that after each call they hold that call's output and
    // nothing from the one before.
    out.str("");
    messages.str("");
    std::string parseError;
    const auto options = ParsePrintOptions(args, parseError);
    if (!options) {
      messages << parseError;
      // The command does not run in this case: a 2 comes from the parser, any status from
      // RunPrintCommand means that the options were accepted as a command line.
      return 2;
    }
    std::istringstream in(standardInput);
    return RunPrintCommand(*options, {addOns.ui.table, addOns.render.table}, in, out, messages);
  }

  // The fax address lines of the job written to standard output.
  std::string faxLines() const {
    std::istringstream job(out.str());
    // "@PJL TELRIN FAXNUM = " is 21 characters long and is cut off: "@PJL TELRIN FAXNUM =
    // 555{20}{30}" becomes "555{20}{30}". The order of the job is kept, so tests can compare the
    // whole result.
    std::string lines;
    for (std::string line; std::getline(job, line);)
      if (line.starts_with("@PJL TELRIN FAXNUM")) lines += line.substr(21) + "\n";
    return lines;
  }

  ScratchFolder folder;
  RealAddOns addOns;
  std::string error;
  std::ostringstream out, messages;
};

TEST_F(FaxCommandTest, TheWorkedExampleComesOutByteForByte) {
  ASSERT_EQ(print({"-o", "-", "--to", "Anna Berg <555>", "--speed-dial", "5", "--delay", "08:05"}), 0)
      << messages.str();
  // The line ends are part of what is compared: the FAXNUM, TXHDR and DELAYSEND lines end in a
  // bare newline, the others in CR LF. Changing them to one kind would break the test.
  const std::string header = Uel + "@PJL\r\n" +
                             "@PJL COMMENT - Job started at \"Time 14:03:09\"\r\n"
                             "@PJL JOBINFO ACCTUSER=\"@anna\\PC7\"\r\n"
                             "@PJL TELRIN FAXNUM = 555{20}{30}\n"
                             "@PJL TELRIN FAXNUM = '005'\n"
                             "@PJL TELRIN FAXRES = FINE\r\n"
                             "@PJL TELRIN TXRPT = ONERROR\r\n"
                             "@PJL TELRIN TXHDR = ON\n"
                             "@PJL TELRIN DELAYSEND = 08:05\n"
                             "@PJL ENTER LANGUAGE=PCLXL\r\n";
  // substr stops at the end of a shorter output, so a job cut off early shows up as a difference
  // and not as an exception.
  EXPECT_EQ(out.str().substr(0, header.size()), header);
  // Standard output is the job: the report goes to standard error.
  EXPECT_EQ(messages.str(), "fax till 555{20}{30} (Anna Berg <555>)\nfax till '005' (<'005'>)\n");
}

TEST_F(FaxCommandTest, ARecipientToAFileReportsEachAddressAndTheRequestId) {
  const std::string job = folder.file("fax.prn");
  ASSERT_EQ(print({"-o", job, "--to-number", "08-555a"}), 0) << messages.str();
  // The filter raises the lower-case letter; the device gets its keypad digit.
  EXPECT_EQ(out.str(), "fax till 08-5552{20}{30} (<08-555A>)\nbegäran-id är " + job + " (2 sidor, " +
                           std::to_string(ReadBytes(job).size()) + " byte)\n");
}

TEST_F(FaxCommandTest, CommunicationSettingsGoThroughTheirDialog) {
  struct Case {
    std::vector<std::string> args;
    std::string input, lines;
  };
  // What the rows show: the mode's name is taken in lower case too; destination 12 given twice is
  // in the relay list once, as 0012 before 00#3; mailbox 15 with the password 2468 becomes
  // {400152468}; and in the last row the F code and its password stay with A, while B, named after
  // them, gets a plain number.
  const Case cases[] = {
      {{"--to", "A <555>", "--mode", "f4800", "--f-code", "123"}, "", "555{20}{32}{5123}\n"},
      {{"--to", "A <555>", "--relay", "7", "--relay-print", "--destination", "12", "--group-destination", "3",
        "--destination", "12"},
       "",
       "555{100071001200#3}{20}{30}\n"},
      {{"--to", "A <555>", "--mailbox", "15", "--mailbox-password-file", "-"}, "2468\n", "555{20}{30}{400152468}\n"},
      {{"--to", "A <555>", "--f-code", "9", "--f-code-password-file", "-", "--to", "B <666>"},
       "*1#\n",
       "555{20}{30}{59}{6*1#}\n666{20}{30}\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"-o", "-"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ASSERT_EQ(print(args, c.input), 0) << messages.str();
    EXPECT_EQ(faxLines(), c.lines);
    // The device gets the password; the report shows it masked.
    if (!c.input.empty()) {
      // Three characters are enough to find a leak, "246" for instance. The whole input would not
      // do: it ends in a newline, and a password printed without one would be missed.
      EXPECT_EQ(messages.str().find(c.input.substr(0, 3)), std::string::npos) << messages.str();
      const std::string& shown = messages.str();
      // One star stands for each character of the password: 2468 shows as {40015****} and *1# as
      // {6***}.
      EXPECT_TRUE(shown.find("{40015****}") != std::string::npos || shown.find("{6***}") != std::string::npos) << shown;
    }
  }
}

// Blanks inside a number are dropped, as the dialog's number field drops them.
TEST_F(FaxCommandTest, NumbersAsPeopleWriteThemLoseTheirBlanks) {
  // The second number has a tab and a no-break space, in UTF-8 the bytes C2 A0. Its literal is
  // split after \xA0 because the digits 34 would otherwise be read as part of the hex escape.
  const struct {
    std::vector<std::string> args;
    std::string lines;
  } cases[] = {
      {{"--to-number", "08-555 12 34"}, "08-5551234{20}{30}\n"},
      {{"--to",
        "Anna Berg <08-555\t12\xC2\xA0"
        "34>"},
       "08-5551234{20}{30}\n"},
      {{"--speed-dial", " 5"}, "'005'\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"-o", "-"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ASSERT_EQ(print(args), 0) << messages.str();
    EXPECT_EQ(faxLines(), c.lines) << c.args.back();
  }
}

TEST_F(FaxCommandTest, WhatTheDialogsRefuseGivesTheirMessageAndNoJob) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  std::vector<std::string> fiftyOne;
  // The numbers run from 1000 to 1050. The list takes 50 recipients, so 1049 is the last to fit
  // and 1050 is the one the message names.
  for (int i = 0; i < 51; ++i) fiftyOne.insert(fiftyOne.end(), {"--to-number", std::to_string(1000 + i)});
  // Many rows stand just outside a limit: 31 digits where 30 are allowed, speed dials 0 and 201,
  // mailbox 201. Others fail on a character as it goes into the field: in 25:00 the 2 is accepted
  // and the 5 is not.
  const Case cases[] = {
      {{"--to-number", "12,3"}, "--to-number \"12,3\": tecknet \",\" tas inte emot"},
      {{"--to-number", "08å"}, "tecknet \"å\" tas inte emot"},
      {{"--to", "Anna [x] <555>"}, "tecknet \"[\" tas inte emot"},
      {{"--to-number", "1234567890123456789012345678901"}, "högst 30 tecken"},
      {{"--speed-dial", "0"}, "Lägg till mottagare i listan: Det angivna kortnumret är utanför gränser."},
      {{"--speed-dial", "201"}, "Det angivna kortnumret är utanför gränser."},
      {{"--speed-dial", "*5"}, "Ogiltigt kortnummer.\nJokertecknet (*) kan bara användas med formaten dd* och ***."},
      {{"--speed-dial", "5x"}, "tecknet \"x\" tas inte emot"},
      {{"--to", "Anna <555>", "--to", "ANNA <555>"}, "Mottagaren finns redan i listan."},
      {{"--to", "A <555>", "--mode", "G4 auto"},
       "kommunikationsläget \"G4 auto\" finns inte här (\"G3 auto\", \"F4800\")"},
      {{"--to", "A <555>", "--mailbox", "201"}, "Du måste ange brevlådans ID (1 - 200) vid en skyddad faxsändning."},
      {{"--to", "A <555>", "--mailbox", "1a"}, "tecknet \"a\" tas inte emot"},
      {{"--to", "A <555>", "--relay", "00", "--destination", "1"}, "Du måste ange relästationens ID (1 - 99)"},
      {{"--to", "A <555>", "--relay", "7"}, "Du måste lägga till destinationens ID i mållistan"},
      {{"--to", "A <555>", "--relay", "7", "--destination", "*5"}, "Du behöver inte ange en siffra efter '*'"},
      {{"--to", "A <555>", "--relay", "7", "--group-destination", "0"}, "destinationens ID (1 - 9) för en grupp"},
      {{"--to", "A <555>", "--delay", "25:00"}, "--delay 25:00: tecknet \"5\" tas inte emot"},
      {{"--to", "A <555>", "--delay", "08:x5"}, "tecknet \"x\" tas inte emot"},
      {{"--entry", "Nobody <1>"}, "--entry \"Nobody <1>\": posten finns inte i faxboken"},
      {fiftyOne, "--to-number \"1050\": listan har redan 50 mottagare"},
  };
  // One path serves all rows. As no row may create the file, finding it points at the row just
  // run.
  const std::string job = folder.file("refused.prn");
  for (const Case& c : cases) {
    std::vector<std::string> args = {"-o", job};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The command line itself is right, so the status is 1: the refusal comes after parsing.
    EXPECT_EQ(print(args), 1) << c.message;
    EXPECT_NE(messages.str().find(c.message), std::string::npos) << messages.str();
    EXPECT_NE(messages.str().find("plovhost: inget faxjobb skapades"), std::string::npos) << messages.str();
    EXPECT_TRUE(out.str().empty()) << out.str();
    EXPECT_FALSE(std::filesystem::exists(job)) << c.message;
  }
}

TEST_F(FaxCommandTest, WrongRecipientOptionsAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The parser refuses these before any dialog is opened. Communication settings need a --to or
  // --to-number before them, which is why --mode in first place and --relay-print after a speed
  // dial fail alike. Mailbox and relay cannot be combined, and a setting may be given once for a
  // recipient.
  const Case cases[] = {
      {{"--mode", "F4800", "--to", "A <1>"}, "ange det efter --to eller --to-number"},
      {{"--speed-dial", "5", "--relay-print"}, "ange det efter --to eller --to-number"},
      {{"--to", "Anna 555"}, "--to \"Anna 555\": skriv en mottagare per värde, som \"NAMN <NUMMER>\""},
      // Two recipients in one value, or a stray bracket: refused whole, never cut to one.
      {{"--to", "Anna <08-1>, Bo <040-2>"}, "--to \"Anna <08-1>, Bo <040-2>\": skriv en mottagare per värde"},
      {{"--to", "Anna > B <1>"}, "--to \"Anna > B <1>\": skriv en mottagare per värde"},
      {{"--to", "Anna <1>>"}, "--to \"Anna <1>>\": skriv en mottagare per värde"},
      {{"--to-number", "08-1>"}, "--to-number \"08-1>\": ett nummer utan \"<\" och \">\""},
      {{"--speed-dial", "<5"}, "--speed-dial \"<5\": ett nummer utan \"<\" och \">\""},
      {{"--to", "A <1>", "--delay", "0805"}, "skriv tiden som TT:MM"},
      {{"--phonebook", "x.TFD", "--to", "A <1>"}, "--phonebook används med --entry eller --group"},
      {{"--to", "A <1>", "--mailbox", "1", "--relay", "2"}, "utesluter varandra"},
      {{"--to", "A <1>", "--mode", "F4800", "--mode", "G3 auto"}, "--mode anges bara en gång"},
      {{"--to", "A <1>", "--delay", "08:05", "--delay", "09:00"}, "--delay anges bara en gång"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"-o", "-"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(print(args), 2);
    EXPECT_NE(messages.str().find(c.message), std::string::npos) << messages.str();
  }
  // These options are each correct and get through the parser; that recipients do not go with this
  // output mode is found when the command runs, hence 1 and not 2.
  EXPECT_EQ(print({"-o", "-", "--set", "OutputMode=1", "--to", "A <1>"}), 1);
  EXPECT_NE(messages.str().find("hör bara till ett faxjobb"), std::string::npos) << messages.str();
}

TEST_F(FaxCommandTest, EntriesComeFromTheNamedPhonebookWhichDoesNotBecomeCurrent) {
  // The phonebook is made by the administrators' program, as a user would make it.
  ASSERT_EQ(print({"-o", "-", "--to-number", "1"}), 0) << messages.str();
  // The first job has created TFD.INI and DEFAULT.TFD. The INI file is kept as it is now for the
  // comparison at the end, and the default book is copied to serve as the other one.
  const std::string choice = ReadBytes(folder.file("windows/TFD.INI"));
  ASSERT_FALSE(choice.empty());
  std::filesystem::copy_file(folder.file("windows/DEFAULT.TFD"), folder.file("kontor.TFD"));
  // The shell sets PLOV_WINDIR for this one program. The single quotes keep the paths and the name
  // with its blank together as one argument each.
  const std::string command = std::string("PLOV_WINDIR='") + folder.file("windows") + "' '" + PLOVBOOK_PATH +
                              "' add '" + folder.file("kontor.TFD") + "' --name 'Berit Ek' --number 0123";
  ASSERT_EQ(std::system(command.c_str()), 0);

  // The entry is asked for in small letters and found as Berit Ek, the spelling the report gives.
  // --mode follows 555 and so leaves the entry from the book at {30}.
  ASSERT_EQ(print({"-o", "-", "--phonebook", folder.file("kontor.TFD"), "--entry", "berit ek <0123>", "--to-number",
                   "555", "--mode", "F4800"}),
            0)
      << messages.str();
  EXPECT_EQ(faxLines(), "0123{20}{30}\n555{20}{32}\n");
  EXPECT_NE(messages.str().find("fax till 0123{20}{30} (Berit Ek <0123>)"), std::string::npos) << messages.str();
  // Naming a book with --phonebook counts for that job alone: the file with the user's choice has
  // not changed by a byte.
  EXPECT_EQ(ReadBytes(folder.file("windows/TFD.INI")), choice);
}

TEST_F(FaxCommandTest, FaxJobsAtOnceInAFreshWindowsDirectoryAllSucceedAndKeepTheChosenBook) {
  // Fifty real processes, started together in a Windows directory that
  // holds nothing but TFD.INI naming the user's own book.
  const std::string windows = folder.file("fresh");
  std::filesystem::create_directory(windows);
  WriteBytes(windows + "/Mina.TFD", "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n");
  const std::string choice = windows + "/Mina.TFD\n";
  WriteBytes(windows + "/TFD.INI", choice);
  // The started programs inherit this variable. It can be taken away again as soon as the last one
  // is started, since each process has its own copy of the environment.
  setenv("PLOV_WINDIR", windows.c_str(), 1);
  constexpr int Jobs = 50;
  std::vector<int> pids;
  for (int k = 0; k < Jobs; ++k) {
    // Each process writes a job file of its own, so the Windows directory is the one place where
    // they get in each other's way.
    pids.push_back(plat::StartProgram({PLOVHOST_PATH, "print", "-o", folder.file("job" + std::to_string(k) + ".prn"),
                                       "--to", "Anna <555>", document->file("sample.pxl")}));
  }
  unsetenv("PLOV_WINDIR");
  int failed = 0;
  // Every process is waited for, also after one has failed, so that none is still writing when the
  // directory is examined below.
  for (int pid : pids) failed += plat::WaitProgram(pid) != 0;
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(ReadBytes(windows + "/TFD.INI"), choice) << "the chosen book was forgotten";
  EXPECT_FALSE(std::filesystem::exists(windows + "/DEFAULT.TFD"));
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(windows)) names.insert(entry.path().filename());
  // The exact set is compared: a lock or a temporary file left behind by one of the fifty would
  // fail the test just as a missing file would.
  EXPECT_EQ(names, (std::set<std::string>{"Mina.TFD", "PLOVJOB.INI", "PLOVPRN.INI", "TFD.INI"}));
}

TEST_F(FaxCommandTest, AnOfficesReadOnlyBookIsUsedAsItStandsByAUserWhoMayNotWriteIt) {
  // Root's book, open to everybody's reading; the job run as an unprivileged user.
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  // The unprivileged user has to pass through both scratch folders and read the document; without
  // these rights the job would fail for a reason that has nothing to do with the book.
  ASSERT_EQ(chmod(document->path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(document->file("sample.pxl").c_str(), 0644), 0);
  const std::string book = folder.file("kontor.TFD");
  // The literal is cut wherever a digit follows \3, since an octal escape takes up to three digits
  // and "\30" would be a single byte. The ä of the name is the one byte E4 in the book, but C3 A4
  // on the command line and in the report, so the entry is found across two encodings.
  const std::string bytes =
      "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n\1V\xE4xeln\3"
      "0100\3\3\3\3\3"
      "0\3"
      "0\3\3"
      "0\3"
      "0\3\3\3\3\3\4";
  WriteBytes(book, bytes);
  ASSERT_EQ(chmod(book.c_str(), 0644), 0);
  const std::string windows = folder.file("nobodys");
  std::filesystem::create_directory(windows);
  unsigned uid = 0, gid = 0;
  ASSERT_TRUE(NobodyIds(uid, gid)) << "no user nobody to run the job as";
  // The job needs a Windows directory it can write, and its output goes there as well. The book
  // stays outside, in a folder the user may only read.
  ASSERT_EQ(chown(windows.c_str(), uid, gid), 0);
  setenv("PLOV_WINDIR", windows.c_str(), 1);
  const ProgramRun job = RunProgramAsNobody({PLOVHOST_PATH, "print", "-o", windows + "/jobb.prn", "--phonebook", book,
                                             "--entry", "V\xC3\xA4xeln <0100>", document->file("sample.pxl")});
  const ProgramRun opened = RunProgramAsNobody({PLOVHOST_PATH, "phonebook", folder.file("saknas.TFD")});
  unsetenv("PLOV_WINDIR");
  // Status -1 means that the program could not be run as this user at all, which is told apart
  // from a job that ran and failed.
  ASSERT_NE(job.status, -1) << "cannot run plovhost as an unprivileged user: " << job.err;
  EXPECT_EQ(job.status, 0) << job.err;
  EXPECT_NE(job.out.find("fax till 0100{20}{30} (V\xC3\xA4xeln <0100>)"), std::string::npos) << job.out;
  EXPECT_EQ(ReadBytes(book), bytes);
  // Never another book in its place: the one named, or why not.
  EXPECT_EQ(opened.status, 1);
  EXPECT_EQ(opened.err, "plovhost: faxboken " + folder.file("saknas.TFD") + " finns inte\n");
}

// A kill at any moment leaves the folder as it was or with the whole new job.
// Where no job was, the job takes its name in one step. Where one was, the
// new one takes its place through a hidden name of its own for an instant:
// a kill then may leave that name beside it, holding a whole job, the old or
// the new, which the next job removes.
TEST_F(FaxCommandTest, AJobKilledAtAnyMomentLeavesTheWholeJobOrNothing) {
  const std::string windows = folder.file("kills");
  std::filesystem::create_directory(windows);
  setenv("PLOV_WINDIR", windows.c_str(), 1);
  // A folder path here, hiding the fixture's stream of the same name; this test does not use
  // print().
  const std::string out = folder.file("out");
  const std::string job = out + "/jobb.prn";
  // Starts a job and returns at once with its process id, so that the caller decides between
  // waiting for it and killing it.
  const auto start = [&] {
    return plat::StartProgram({PLOVHOST_PATH, "print", "-o", job, "--to", "Anna <555>", document->file("sample.pxl")});
  };
  // Lists what lies beside the job. The iterator also gives names that begin with a dot, so the
  // hidden name of an unfinished replacement is seen.
  const auto others = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(out))
      if (entry.path().filename() != "jobb.prn") names.push_back(entry.path().filename());
    return names;
  };
  for (const bool jobBefore : {false, true}) {
    SCOPED_TRACE(jobBefore ? "a job there before" : "an empty folder");
    std::filesystem::remove_all(out);
    std::filesystem::create_directory(out);
    if (jobBefore) {
      ASSERT_EQ(plat::WaitProgram(start()), 0) << "the first job failed";
    }
    // Twenty kills, from 0 to 38 ms after the start in steps of 2 ms, to hit the job at different
    // points of its run.
    for (int delayUs = 0; delayUs < 40000; delayUs += 2000) {
      SCOPED_TRACE(delayUs);
      // Emptied for each round, or a job finished in an earlier round would be taken for this
      // one's.
      if (!jobBefore) {
        std::filesystem::remove_all(out);
        std::filesystem::create_directory(out);
      }
      const int pid = start();
      ASSERT_GT(pid, 0);
      usleep(static_cast<useconds_t>(delayUs));
      // The job may have finished already. Until it is waited for, its process id is not given to
      // another process, so the signal cannot hit a stranger.
      kill(pid, SIGKILL);
      // The folder is looked at only after the process is gone. Its status is not checked, because
      // both a killed and a finished job are right here.
      plat::WaitProgram(pid);
      if (jobBefore) {
        EXPECT_TRUE(std::filesystem::exists(job)) << "the last job went before the new one came";
      }
      if (std::filesystem::exists(job)) {
        EXPECT_TRUE(ReadBytes(job).ends_with(Uel)) << "a half job was put in place";
      }
      const std::vector<std::string> left = others();
      // The limit stays at one through all the rounds, although nothing is cleaned up between them
      // when a job was there before: a run that gets as far as leaving a name of its own must have
      // removed the earlier one.
      EXPECT_LE(left.size(), jobBefore ? 1u : 0u) << "a part of a job stayed beside it";
      for (const std::string& name : left) {
        EXPECT_TRUE(name.starts_with(".jobb.prn.")) << name;
        EXPECT_TRUE(ReadBytes(out + "/" + name).ends_with(Uel)) << name << " holds half a job";
      }
    }
    // This run is left to finish, because the clearing of what the last kill left can be asked
    // only of a job that completes.
    ASSERT_EQ(plat::WaitProgram(start()), 0) << "the job after the kills failed";
    EXPECT_EQ(others(), std::vector<std::string>{}) << "the next job left what a kill left";
    EXPECT_TRUE(ReadBytes(job).ends_with(Uel));
  }
  unsetenv("PLOV_WINDIR");
}

}  // namespace

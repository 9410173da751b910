// The real program as a child process: a dialog of this process is its
// caller, a script its user. The child sees the caller through the desktop.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "importer/importer_fixtures.h"
#include "plat/agent.h"
#include "plat/system.h"
#include "plat/text.h"
#include "support/caller_dialog.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/user_scope.h"

namespace {

// Bounds the wait for the command, in milliseconds. It has to cover the child's start and its
// whole script.
constexpr int CommandWaitMs = 30000;

// The child's exit status, or -1 when it had to be stopped.
int WaitForChild(int pid) {
  // The steady clock does not jump when the system time is set, so the limit stays 30 seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    // With WNOHANG the call returns 0 while the child is still running, and the loop tries again
    // after 20 ms. A child that ended by a signal has no exit status and gives -1.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  // After the kill this call waits without a limit to collect the child, which would otherwise
  // stay behind as a zombie.
  waitpid(pid, nullptr, 0);
  return -1;
}

struct ChildRun {
  int result = 0;  // what ended the caller dialog: the command, or -1
  int exitStatus = 0;
  CallerLog log;
};

// Start runs one child against one caller dialog. The scratch folder work holds the script, the
// CSV files and the exchange file, while windows stands in for the Windows directory.
class PlovimpProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The child finds the desktop, the Windows directory and its script in
    // the environment it inherits.
    setenv("PLOV_DESKTOP", plat::GetSetting("PLOV_DESKTOP").value_or("").c_str(), 1);
    // A child gets a copy of the environment when it starts, so these values have to be set before
    // Start.
    setenv("PLOV_WINDIR", windows.path().c_str(), 1);
    setenv("PLOV_USER_SCRIPT", work.file("user.script").c_str(), 1);
    // A machine without an address book: the registry names a library that
    // is not there, so the providers beside the program are not offered.
    windows.write("registry.reg",
                  "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\WAB\\DLLPath]\n@=\"ingen-adressbok.so\"\n");
  }
  // The environment belongs to the whole test process. Without this, later tests and their
  // children would inherit paths to deleted scratch folders.
  void TearDown() override {
    unsetenv("PLOV_USER_SCRIPT");
    unsetenv("PLOV_WINDIR");
    unsetenv("PLOV_DESKTOP");
  }

  // Writes the script, opens the caller dialog and launches the program from inside it. The modal
  // loop ends with the child's command or the wait limit, and only then is the exit status
  // collected.
  ChildRun Start(const char* program, int callerTemplate, const std::string& script,
                 std::vector<std::string> extraArguments = {}) {
    work.write("user.script", script);
    std::vector<std::string> argv = {program, exchangePath()};
    argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
    ChildRun run;
    // Stays -1 if the dialog step never runs, so the check below fails and no wait is made for a
    // process that does not exist.
    int pid = -1;
    plat::StepUser user;
    // Starting the child from the open dialog makes sure that its caller is already on the desktop
    // when it looks for one.
    user.onDialog(callerTemplate, [&](plat::Wnd) { pid = plat::StartProgram(argv); }).waitForMessage(CommandWaitMs);
    {
      UserScope scope(user);
      run.result = RunModalCaller(callerTemplate, run.log);
    }
    EXPECT_GT(pid, 0);
    run.exitStatus = pid > 0 ? WaitForChild(pid) : -1;
    return run;
  }
  std::string exchangePath() const { return work.file("DB143005.TMP"); }
  std::optional<std::string> Exchange() const { return ReadBytesIfAny(exchangePath()); }
  std::string Quoted(const std::u16string& path) const { return "\"" + plat::ToUtf8(path) + "\""; }

  ScratchFolder windows, work;
};

// The quotes keep a path with blanks together as one argument of the script's file line.
std::string Fixture(const char* name) { return "\"" + plat::ToUtf8(FixturePath(name)) + "\""; }

TEST_F(PlovimpProcessTest, SpeedDialRecordsAreWrittenWholeWith1028) {
  // Selects the second source, which is the speed-dial one because SetUp leaves no address book on
  // offer. Such records end with command 1028 where name and number records end with 1022.
  const ChildRun run = Start(PLOVIMP, RecipientCallerTemplate,
                             "dialog 116\nselect 1056 1\nclick 1\nfile " + Fixture("kortnummer.csv") +
                                 "\ndialog 118\nselect 1004 0 1 2\nclick 1001\nclick 1\ndialog 101\nclick 1\n");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.result, 1028);
  EXPECT_EQ(run.log.enables, (std::vector<int>{0, 1}));
  const std::string bytes = Exchange().value_or("");
  // A four-byte count and three records of 236 bytes each, 712 bytes in all.
  ASSERT_EQ(bytes.size(), 4u + 3 * 236);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x03\0\0\0", 4));
  // The offsets below count from the start of the first record, just after the count. Name and
  // number take 31 bytes each and end at 62, and the next value checked is a four-byte number at
  // 64.
  const char* first = bytes.data() + 4;
  EXPECT_STREQ(first, "Anna (Berg)");
  EXPECT_STREQ(first + 31, "08-12345");
  EXPECT_EQ(std::string(first + 64, 4), std::string("\x02\0\0\0", 4));  // commMode G4 auto
  EXPECT_EQ(first[68], '0');                                            // relay and mailbox both valid
  EXPECT_STREQ(first + 69, "12");
  EXPECT_STREQ(first + 73, "3456");
  EXPECT_STREQ(first + 80, "5");
  EXPECT_EQ(first[83], '1');
  EXPECT_EQ(std::string(first + 84, 4), std::string("\x05\0\0\0", 4));
  // Compared by length and not as a C string, so the check covers exactly these 15 bytes and says
  // nothing about what follows them.
  EXPECT_EQ(std::string(first + 88, 15), "0010#30**07*000");
  EXPECT_STREQ(first + 192, "123456");
  EXPECT_STREQ(first + 213, "78*#");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(bytes.substr(4 + 236 * i + 188, 4), std::string(4, '\0')) << "isSpeedDial of record " << i;
  EXPECT_STREQ(bytes.data() + 4 + 236 + 31, "556");
  EXPECT_STREQ(bytes.data() + 4 + 2 * 236 + 31, "1");  // 006: the lists sort the numbers as text
}

TEST_F(PlovimpProcessTest, CsvRecordsAreNameAndNumberWith1022) {
  const std::u16string csv = work.write("lista.csv", "Namn,Fax\nAnna,08-1\n,555\n");
  // The two extra arguments after the path must not change the run: the records still arrive in
  // the file named first.
  const ChildRun run = Start(PLOVIMP, PhonebookCallerTemplate,
                             "dialog 116\ncheck 1057 on\nclick 1\nfile " + Quoted(csv) +
                                 "\ndialog 102\nselect 1004 0 1\nclick 1001\nclick 1\ndialog 101\nclick 1\n",
                             {"mer", "ord"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.result, 1022);
  EXPECT_EQ(run.log.enables, (std::vector<int>{0, 1}));
  EXPECT_EQ(Exchange(), std::string("\x02\0\0\0", 4) + "Anna" + std::string(27, '\0') + "08-1" + std::string(27, '\0') +
                            std::string(31, '\0') + "555" + std::string(28, '\0'));
}

TEST_F(PlovimpProcessTest, TheCompactVariantCountsIn16Bits) {
  const std::u16string csv = work.write("lista.csv", "Namn,Fax\nAnna,08-1\nBo,2\n");
  const ChildRun run = Start(PLOVIMP_COMPACT, RecipientCallerTemplate,
                             "dialog 116\ncheck 1057 on\nclick 1\nfile " + Quoted(csv) +
                                 "\ndialog 102\nselect 1004 0 1\nclick 1001\nclick 1\ndialog 101\nclick 1\n");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.result, 1022);
  const std::string bytes = Exchange().value_or("");
  // The count takes two bytes here instead of four, and the two records of 62 bytes are the same
  // size as in the other program: 2 + 124 = 126.
  ASSERT_EQ(bytes.size(), 2u + 124);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\x02\0", 2));
  // Skips the count and the first record, so Bo's name starts at byte 64.
  EXPECT_STREQ(bytes.data() + 2 + 62, "Bo");
}

TEST_F(PlovimpProcessTest, OnlyTheRecipientDialogLimitsTheRecordsTo50) {
  std::string csv = "Namn,Fax\n", selectAll = "select 1004";
  // Builds 60 rows and a select line with the indexes 0 to 59, so that one click adds them all.
  for (int i = 0; i < 60; ++i) {
    csv += "M" + std::to_string(i) + "," + std::to_string(1000 + i) + "\n";
    selectAll += " " + std::to_string(i);
  }
  const std::u16string path = work.write("sextio.csv", csv);
  const struct {
    int callerTemplate;
    std::string extraLines;  // the limit warning
    int count;
  } cases[] = {{RecipientCallerTemplate, "answer ok\n", 50}, {PhonebookCallerTemplate, "", 60}};
  // Both runs write to the same exchange path, so the second file of 60 records has to replace the
  // first of 50 completely.
  for (const auto& c : cases) {
    const ChildRun run = Start(PLOVIMP, c.callerTemplate,
                               "dialog 116\ncheck 1057 on\nclick 1\nfile " + Quoted(path) + "\ndialog 102\n" +
                                   selectAll + "\nclick 1001\n" + c.extraLines + "click 1\ndialog 101\nclick 1\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.result, 1022);
    const std::string bytes = Exchange().value_or("");
    // 4 + 62 * 50 = 3104 bytes for the recipient dialog and 4 + 62 * 60 = 3724 for the phone book.
    ASSERT_EQ(bytes.size(), 4u + 62u * c.count);
    // Compares just the low byte of the count, which is enough for 50 and 60.
    EXPECT_EQ(bytes[0], static_cast<char>(c.count));
  }
}

// The providers beside the program are found by their names; a script
// answers the address book's own dialog.
TEST_F(PlovimpProcessTest, TheUsersVcardAddressBookThroughTheProviderBesideTheProgram) {
  // SetUp's registry file names a library that is not there, which would keep the address book off
  // the list. With the file gone the provider beside the program is found.
  std::remove(windows.file("registry.reg").c_str());
  setenv("PLOV_ADDRESS_BOOK", plat::ToUtf8(FixturePath("kontakter.vcf")).c_str(), 1);
  const ChildRun run = Start(PLOVIMP, RecipientCallerTemplate,
                             "dialog 116\nexpect 1056 \"Adressbok för Windows (WAB)\"\ncheck 1059 on\nclick 1\n"
                             "dialog 300\ntype 301 \"sty\"\nclick 303\nclick 1\n"
                             "dialog 101\nclick 1\n");
  unsetenv("PLOV_ADDRESS_BOOK");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.result, 1022);
  // Å and Ö are single bytes in the records, so the name is 13 bytes long and gets 18 zeros, and
  // the number of 10 bytes gets 21. Each record is 62 bytes.
  const std::string record1 =
      std::string("\xC5sa Lindqvist").append(31 - 13, '\0') + std::string("08-1234567").append(31 - 10, '\0');
  const std::string record2 =
      std::string("\xD6rjan Str\xF6m").append(31 - 11, '\0') + std::string("+46-31-987654").append(31 - 13, '\0');
  EXPECT_EQ(Exchange(), std::string("\x02\0\0\0", 4) + record1 + record2);
}

TEST_F(PlovimpProcessTest, ACancelAtAnyStepWritesNothingAndStillNotifies) {
  const std::u16string csv = work.write("lista.csv", "Namn,Fax\nAnna,1\n");
  // The steps shared by the last two cases, up to the point where the selection dialog opens.
  const std::string toSelection = "dialog 116\ncheck 1057 on\nclick 1\nfile " + Quoted(csv) + "\n";
  const struct {
    const char* step;
    std::string script;
    int command;
  } cases[] = {
      {"source", "dialog 116\nclick 2\n", 1022},
      {"file", "dialog 116\nselect 1056 1\nclick 1\nfile cancel\nanswer ok\n", 1028},
      {"selection", toSelection + "dialog 102\nclick 2\nanswer ok\n", 1022},
      {"confirmation", toSelection + "dialog 102\nclick 1001\nclick 1\ndialog 101\nclick 2\nanswer ok\n", 1022},
  };
  for (const auto& c : cases) {
    const ChildRun run = Start(PLOVIMP, RecipientCallerTemplate, c.script);
    EXPECT_EQ(run.exitStatus, 0) << c.step;
    EXPECT_EQ(run.result, c.command) << c.step;
    EXPECT_EQ(run.log.enables, (std::vector<int>{0, 1})) << c.step;
    // The cases share one exchange path, so it must still be absent after every one of them.
    EXPECT_FALSE(Exchange()) << c.step;
  }
}

}  // namespace

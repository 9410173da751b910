/*
 * Takes scripts, the text form of a user's steps, from parsing to a finished dialog. Malformed
 * text throws UserError at parse time, before any dialog exists. A parsed script is installed as
 * the user agent, then RunDialog shows the recipient dialog and the script's lines drive it, with
 * the outcome read from the Log. A script that fails during the run ends the process, so those
 * cases run in a child process.
 */
#include <gtest/gtest.h>

#include <string>

#include "plat/agent.h"
#include "plat/text.h"
#include "sample_dialog.h"
#include "support/scratch_folder.h"

namespace {

using namespace plat;
using namespace recipient;

TEST(ScriptParseTest, ErrorsNameTheLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"dialog 101\nfrob 1001\n", "script t line 2: unknown action 'frob'"},
      {"# comment\n\nclick 1\n", "script t line 3: 'click' comes before any dialog line"},
      {"dialog\n", "script t line 1: 'dialog' needs a template number"},
      {"dialog 101\ntype 1001\n", "script t line 2: 'type' needs a text in double quotes"},
      {"dialog 101\ntype name \"x\"\n", "script t line 2: 'name' is not a control number"},
      {"dialog 101\ntype 1001 \"abc\n", "script t line 2: unterminated string"},
      {"dialog 101\ntype 1001 \"a\\qb\"\n", "script t line 2: unknown escape '\\q'"},
      {"dialog 101\r\ncheck 1003 maybe\r\n", "script t line 2: 'check' takes on or off, not 'maybe'"},
      {"dialog 101\nselect 1004\n", "script t line 2: 'select' needs an item index"},
      {"dialog 101\nkey 1001 pgup\n", "script t line 2: unknown key 'pgup'"},
      {"dialog 101\nkey dialog down\n", "script t line 2: unknown dialog key 'down'"},
      {"dialog 101\nclose now\n", "script t line 2: unexpected 'now'"},
      {"answer maybe\n", "script t line 1: unknown answer 'maybe'"},
      {"file \"a.tfd\" \"b.tfd\"\n", "script t line 1: unexpected 'b.tfd'"},
      {"# del\ndialog 101\nprogram plovimp\n", "script t line 2: 'dialog' comes before any program line"},
      {"program\n", "script t line 1: 'program' needs a program's name"},
      {"program plovimp\ndialog 101\nfrob 1\n", "script t line 3: unknown action 'frob'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      ScriptUser::fromText(c.script, "t");
      // Reached only when fromText did not throw; without it a script wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << "parsed";
    } catch (const UserError& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
  }
}

class ScriptUserTest : public DialogTest {
 protected:
  std::u16string writeScript(const std::string& text) const { return folder_.write("run.txt", text); }

  // GoogleTest builds a new fixture object for each test, so no test sees another's run.txt.
  ScratchFolder folder_;
};

// The text also covers indentation, one \r\n line among \n lines, and escaped quotes. Pasting adds
// to what was typed: "Åsa" and then " \"Kontoret\"" make the name that the expect line checks. The
// expect-box line stands after "answer no" and names the box just answered, and Return then
// presses the default button, OK, for the second round.
TEST_F(ScriptUserTest, DrivesADialogFromAFile) {
  auto user =
      ScriptUser::fromFile(writeScript("# A new recipient, saved after one change of mind.\n"
                                       "dialog 101\n"
                                       "  type 1001 \"Åsa\"\n"
                                       "paste 1001 \" \\\"Kontoret\\\"\"\n"
                                       "expect 1001 \"Åsa \\\"Kontoret\\\"\"\n"
                                       "check 1003 on\r\n"
                                       "select 1004 2\n"
                                       "select 1005 1\n"
                                       "click 1\n"
                                       "answer no\n"
                                       "expect-box \"Spara mottagaren?\"\n"
                                       "key dialog return\n"
                                       "answer yes\n"
                                       "answer ok\n"));
  // The agent must be in place before RunDialog, which returns only when the dialog has ended. The
  // test keeps ownership, so user has to live until then.
  SetUserAgent(user.get());
  Log log;

  EXPECT_EQ(RunDialog(log), IDOK);
  // Three boxes were answered but two answers are logged, since the procedure does not record the
  // one to its confirmation.
  EXPECT_EQ(log.answers, (std::vector<int>{IDNO, IDYES}));
  EXPECT_EQ(log.savedName, u"Åsa \"Kontoret\"");
  EXPECT_TRUE(log.savedUrgent);
  EXPECT_EQ(log.savedPeople, std::vector<int>{2});
  EXPECT_EQ(log.savedQuality, std::vector<int>{1});
}

// One script for a program and the program it starts: each takes the lines
// of its own sections, in order, and no other's.
TEST_F(ScriptUserTest, EachProgramTakesItsOwnSections) {
  // The last argument picks the program whose sections count. For plovhost that leaves type, click
  // 1, no, Return, yes and ok. Had plovimp's "click 2" been taken, the dialog would have ended
  // with IDCANCEL before anything was saved.
  auto user = ScriptUser::fromText(
      "program plovimp\n"
      "dialog 101\n"
      "click 2\n"
      "program plovhost\n"
      "dialog 101\n"
      "type 1001 \"Åsa\"\n"
      "click 1\n"
      "answer no\n"
      "program plovimp\n"
      "answer cancel\n"
      "program plovhost\n"
      "dialog 101\n"
      "key dialog return\n"
      "answer yes\n"
      "answer ok\n",
      "t", "plovhost");
  SetUserAgent(user.get());
  Log log;

  EXPECT_EQ(RunDialog(log), IDOK);
  EXPECT_EQ(log.answers, (std::vector<int>{IDNO, IDYES}));
  EXPECT_EQ(log.savedName, u"Åsa");
}

TEST_F(ScriptUserTest, AMissingFileIsAnError) {
  EXPECT_THROW(ScriptUser::fromFile(folder_.wideFile("none.txt")), UserError);
}

// A script runs unattended: every failure ends the process with status 3 and
// a message naming what waited or the line that failed.
using ScriptUserDeathTest = ScriptUserTest;

// The alias keeps the fixture but gives a suite name ending in DeathTest, and GoogleTest runs such
// suites ahead of the others.
TEST_F(ScriptUserDeathTest, FailuresEndTheRun) {
  struct Case {
    const char* script;
    const char* message;  // a regular expression
  };
  // As the messages are regular expressions, the question mark and the parentheses of the real
  // text are escaped.
  const Case cases[] = {
      {"dialog 101\ntype 1001 \"x\"\n", "error: unanswered: dialog 101 waits, but no steps are left"},
      {"dialog 101\nclick 1\n", "error: unanswered: message box \"Spara mottagaren\\?\" waits"},
      {"dialog 101\nclick 1006\n", "error: script t line 2 \\(dialog 101\\): dialog 101: control 1006 is disabled"},
      {"dialog 101\nexpect 1001 \"Åsa\"\n",
       "error: script t line 2 \\(dialog 101\\): control 1001 shows \"\", not \"Åsa\""},
      {"dialog 102\nclose\n", "error: dialog 101 waits, but the next step is for dialog 102 \\(script t line 2\\)"},
      {"dialog 101\nclick 1\nclose\n",
       "error: message box \"Spara mottagaren\\?\" waits, but the next step is for dialog 101 "
       "\\(script t line 3\\)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The block runs in a child process whose error output is matched against the message. User,
    // agent and log are made inside it, so the parent's state stays as it was.
    EXPECT_EXIT(
        {
          auto user = ScriptUser::fromText(c.script, "t");
          SetUserAgent(user.get());
          Log log;
          RunDialog(log);
        },
        ::testing::ExitedWithCode(3), c.message);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_support/recipient_list_state.h"
#include "document_events/fax_prompt_dialog.h"
#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "support/fax_recipient.h"
#include "support/test_program.h"
#include "support/user_scope.h"

namespace {

constexpr int FaxPrompt = IDD_FAX_PROMPT;
constexpr int Lines = IDC_PROMPT_RECIPIENTS, DelayedCheck = IDC_DELAYED_SEND, Hour = IDC_DELAY_HOUR,
              Minute = IDC_DELAY_MINUTE;
constexpr int Ok = IDC_PROMPT_OK, Cancel = IDC_PROMPT_CANCEL, Help = IDC_PROMPT_HELP;

class FaxPromptDialog : public ::testing::Test {
 protected:
  FaxPromptDialog() { DllInitialize(TestProgram(), ProcessAttach, nullptr); }
  // Blocks until the dialog ends and passes on its end value: 1 after OK, 0 after Cancel.
  plat::LResult Run() { return plat::DialogBoxParam(moduleInstance, FaxPrompt, plat::NoWnd, FaxPromptDlgProc, 0); }
  int beeps() const { return static_cast<int>(plat::TheJournal().beeps.size()); }

  plat::StepUser user;
  UserScope scope{user};
};

TEST_F(FaxPromptDialog, OpensWithTheRecipientsAndTheTimeOff) {
  recipientList = {};
  recipientList.count = 2;
  recipientList.entries[0] = MakeRecipient("Anna", "123");
  // The third argument shows in the list as quotes round the number: <'005'> here against <123>
  // for Anna.
  recipientList.entries[1] = MakeRecipient("Kontoret", "005", true);
  // Values left from an earlier job. The dialog must not show them, and after OK both globals are
  // expected to be 0.
  delayedSend = 1;
  delayedSendHour = 9;
  user.onDialog(FaxPrompt, [](plat::Wnd d) {
    EXPECT_EQ(plat::inspect::Items(d, Lines), (std::vector<std::u16string>{u"Anna <123>", u"Kontoret <'005'>"}));
    EXPECT_FALSE(plat::inspect::Checked(d, DelayedCheck));
    for (int id : {Hour, Minute}) {
      EXPECT_EQ(plat::inspect::Text(d, id), u"00");
      EXPECT_FALSE(plat::inspect::Enabled(d, id));
      EXPECT_EQ(plat::inspect::Limit(d, id), 2);
    }
    plat::user::Click(d, Ok);
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(delayedSend, 0);
  EXPECT_EQ(delayedSendHour, 0);
}

TEST_F(FaxPromptDialog, TimeFieldsKeepTheLastAcceptedValue) {
  struct Case {
    int field;
    std::u16string typed, shown;
    int value, beeps;
  };
  const Case cases[] = {
      {Hour, u"25", u"2", 2, 1},  // out of range: the hour put back
      {Hour, u"55", u"5", 5, 1},  // the same, when the last digit equals the hour
      {Hour, u"23", u"23", 23, 0},   {Hour, u"2x", u"2", 2, 1},
      {Minute, u"3a", u"3", 3, 1},  // a letter after a digit is removed
      {Minute, u"59", u"59", 59, 0}, {Minute, u"65", u"6", 6, 1},
  };
  for (const Case& c : cases) {
    plat::TheJournal().clear();
    user.onDialog(FaxPrompt, [&](plat::Wnd d) {
      plat::user::Click(d, DelayedCheck);
      plat::user::ClearText(d, c.field);
      plat::user::Type(d, c.field, c.typed);
      EXPECT_EQ(plat::inspect::Text(d, c.field), c.shown) << plat::ToUtf8(c.typed);
      plat::user::Click(d, Ok);
    });
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(delayedSend, 1);
    EXPECT_EQ(c.field == Hour ? delayedSendHour : delayedSendMinute, c.value) << plat::ToUtf8(c.typed);
    EXPECT_EQ(beeps(), c.beeps) << plat::ToUtf8(c.typed);
  }
}

TEST_F(FaxPromptDialog, UncheckingDelayedSendKeepsTheTimesButClearsTheFlag) {
  user.onDialog(FaxPrompt, [](plat::Wnd d) {
    plat::user::Click(d, DelayedCheck);
    EXPECT_TRUE(plat::inspect::Enabled(d, Hour));
    plat::user::ClearText(d, Hour);
    plat::user::Type(d, Hour, u"7");
    plat::user::ClearText(d, Minute);
    plat::user::Type(d, Minute, u"30");
    // The second click clears the flag and disables the fields, but 7 and 30 stay in the globals.
    // The times therefore mean something only while delayedSend is 1.
    plat::user::Click(d, DelayedCheck);
    EXPECT_FALSE(plat::inspect::Enabled(d, Minute));
    plat::user::Click(d, Ok);
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(delayedSend, 0);
  EXPECT_EQ(delayedSendHour, 7);
  EXPECT_EQ(delayedSendMinute, 30);
}

TEST_F(FaxPromptDialog, OnlyOkAndCancelCloseIt) {
  // Neither Escape nor a close request may end the dialog. Help leaves it open as well, so the
  // next step finds the same dialog and ends it with Cancel, which gives the 0 below.
  user.onDialog(FaxPrompt, [](plat::Wnd d) {
    plat::user::PressDialogKey(d, plat::VK_ESCAPE);
    plat::user::Close(d);
    EXPECT_TRUE(plat::IsWindow(d));
    plat::user::Click(d, Help);
  });
  user.onDialog(FaxPrompt, [](plat::Wnd d) { plat::user::Click(d, Cancel); });
  EXPECT_EQ(Run(), 0);
  const auto& help = plat::TheJournal().help;
  // Stops the test on a wrong count, since both entries are indexed next.
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].command, plat::HELP_CONTEXT);
  EXPECT_EQ(help[0].data, 15609u);
  EXPECT_EQ(help[1].command, plat::HELP_QUIT);
}

}  // namespace

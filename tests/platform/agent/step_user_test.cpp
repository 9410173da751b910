/*
 * Drives the recipient dialog with steps queued in code. A test fills a StepUser with dialog
 * actions and message box answers, installs it as the agent and calls RunDialog, which uses the
 * steps up in order while the dialog and its boxes wait. What happened is then read from the
 * dialog's Log, the user's failure list and the journal. The queue must be complete before
 * RunDialog, because the call returns only when the dialog has ended.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plat/agent.h"
#include "plat/controls.h"
#include "sample_dialog.h"

namespace {

using namespace plat;
using namespace recipient;
using StepUserTest = DialogTest;

TEST_F(StepUserTest, DrivesADialogThroughItsControls) {
  Log log;
  StepUser user;
  // Nothing runs while the steps are being queued. The actions hold log by reference, which is
  // sound because it lives until after RunDialog.
  user.onDialog(kDialog,
                [&](Wnd dialog) {
                  user::Type(dialog, kName, u"Åsa");
                  EXPECT_EQ(inspect::Text(dialog, kName), u"Åsa");
                  // Typing goes character by character, so the three letters of "Åsa" give three
                  // change notifications.
                  EXPECT_EQ(log.count(kName, EN_CHANGE), 3);
                })
      .onDialog(
          kDialog,
          [&](Wnd dialog) {
            user::SetCheck(dialog, kUrgent, true);
            user::SetCheck(dialog, kUrgent, true);  // already checked: no second click
            EXPECT_EQ(log.count(kUrgent, BN_CLICKED), 1);
            user::Select(dialog, kPeople, {2});
            user::Select(dialog, kQuality, {1});
            EXPECT_EQ(log.count(kPeople, LBN_SELCHANGE), 1);
            EXPECT_EQ(log.count(kQuality, CBN_SELCHANGE), 1);
            EXPECT_EQ(inspect::Items(dialog, kPeople), (std::vector<std::u16string>{u"Anna", u"Bertil", u"Cecilia"}));
            EXPECT_EQ(inspect::Items(dialog, kQuality), (std::vector<std::u16string>{u"Fin", u"Normal"}));
          })
      .onDialog(kDialog, [](Wnd dialog) { user::Click(dialog, IDOK); })
      .answer(IDNO)
      .onDialog(kDialog, [](Wnd dialog) { user::PressDialogKey(dialog, VK_RETURN); })
      .answer(IDYES)
      .answer(IDOK);
  SetUserAgent(&user);

  EXPECT_EQ(RunDialog(log), IDOK);
  // Compared with an empty list rather than tested with empty(), so that a mismatch prints the
  // failure texts.
  EXPECT_EQ(user.failures(), std::vector<std::string>{});
  EXPECT_TRUE(user.finished());
  EXPECT_EQ(log.answers, (std::vector<int>{IDNO, IDYES}));
  EXPECT_EQ(log.savedName, u"Åsa");
  EXPECT_TRUE(log.savedUrgent);
  EXPECT_EQ(log.savedPeople, std::vector<int>{2});
  EXPECT_EQ(log.savedQuality, std::vector<int>{1});
  const auto& boxes = TheJournal().messageBoxes;
  // Two save questions and one confirmation. The journal was cleared in SetUp, so only this run
  // counts, and the assertion guards the index 2 below.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2].text, u"Mottagaren är sparad.");
  EXPECT_EQ(boxes[2].answer, IDOK);
}

// Whatever the user cannot do, or does out of order, is recorded and the
// dialog ends with -1 instead of waiting.
TEST_F(StepUserTest, FailuresEndTheDialogWithMinusOne) {
  struct Case {
    const char* name;
    std::function<void(StepUser&)> queue;
    std::string failure;
  };
  // Wraps one dialog action as a function that queues it. The action is captured by value because
  // the returned function outlives this call.
  auto step = [](std::function<void(Wnd)> action) {
    return [action](StepUser& user) { user.onDialog(kDialog, action); };
  };
  // In the first three cases no step gets to act, so the message says what waits. In the others
  // the action itself fails, and the message opens with the step and its dialog.
  const Case cases[] = {
      {"another dialog", [](StepUser& user) { user.onDialog(102, [](Wnd) {}); },
       "dialog 101 waits, but the next step is for dialog 102 (step 1)"},
      {"an answer first", [](StepUser& user) { user.answer(IDOK); },
       "dialog 101 waits, but the next step is an answer to a message box (step 1)"},
      {"no steps", [](StepUser&) {}, "dialog 101 waits, but no steps are left"},
      {"disabled control", step([](Wnd dialog) { user::Click(dialog, kLocked); }),
       "step 1 (dialog 101): dialog 101: control 1006 is disabled"},
      {"hidden control", step([](Wnd dialog) { user::Type(dialog, kHidden, u"x"); }),
       "step 1 (dialog 101): dialog 101: control 1007 is hidden"},
      {"missing control", step([](Wnd dialog) { user::ClearText(dialog, 1999); }),
       "step 1 (dialog 101): dialog 101: control 1999 does not exist"},
      {"no such item", step([](Wnd dialog) { user::Select(dialog, kPeople, {3}); }),
       "step 1 (dialog 101): dialog 101: control 1004 has no item 3"},
      {"two items in a single-selection list", step([](Wnd dialog) {
         user::Select(dialog, kPeople, {0, 1});
       }),
       "step 1 (dialog 101): dialog 101: control 1004 selects exactly one item"},
      {"click on an edit", step([](Wnd dialog) { user::Click(dialog, kName); }),
       "step 1 (dialog 101): dialog 101: control 1001 is not a button"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    StepUser user;
    c.queue(user);
    // Each round has its own user, so the agent is set anew before the dialog runs; the previous
    // round's user no longer exists.
    SetUserAgent(&user);
    EXPECT_EQ(RunDialog(log), -1);
    ASSERT_FALSE(user.failures().empty());
    // The first entry is the cause and the last reports the dialog left unanswered. rfind with
    // position 0 matches only at the start, so it works as a prefix test.
    EXPECT_EQ(user.failures().front(), c.failure);
    EXPECT_EQ(user.failures().back().rfind("unanswered: dialog 101", 0), 0u) << user.failures().back();
  }
}

// Here the run goes on after the failure. The box meets a step meant for the dialog and comes back
// as IDCANCEL, so the procedure keeps the dialog open. The unused second step then closes it,
// which gives the IDCANCEL result.
TEST_F(StepUserTest, AMessageBoxWithoutItsAnswerIsAFailure) {
  Log log;
  StepUser user;
  user.onDialog(kDialog, [](Wnd dialog) { user::Click(dialog, IDOK); }).onDialog(kDialog, [](Wnd dialog) {
    user::Close(dialog);
  });
  SetUserAgent(&user);

  EXPECT_EQ(RunDialog(log), IDCANCEL);
  ASSERT_FALSE(user.failures().empty());
  EXPECT_EQ(user.failures().front(),
            "message box \"Spara mottagaren?\" waits, but the next step is for dialog 101 (step 2)");
  EXPECT_EQ(log.answers, std::vector<int>{IDCANCEL});
}

}  // namespace

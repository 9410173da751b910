// Modal dialogs: the loop, results, owners, nesting and unanswered dialogs.
#include <algorithm>

#include "ui_test_support.h"
#include "window_system.h"

namespace ui_test {
namespace {

using namespace plat;

// Used as a command id: it travels in the low word of the wParam of WM_COMMAND, and 0x400 + 1 fits
// in those 16 bits.
constexpr unsigned kGo = WM_USER + 1;

// Looks through the recorded messages, which outlive the window, so it can be asked after the
// dialog is gone.
bool Saw(const Behaviour& behaviour, unsigned msg) {
  return std::find(behaviour.seen.begin(), behaviour.seen.end(), msg) != behaviour.seen.end();
}

// Gives each test a modeless dialog as owner. It has a Behaviour of its own, so its messages do
// not mix with those of the modal dialog under test.
class ModalLoop : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    owner = CreateDialogParam(TestInstance(), kOwnerDialog, NoWnd, ScriptedProc, Param(ownerBehaviour));
    ASSERT_NE(owner, NoWnd);
  }
  void TearDown() override {
    DestroyWindow(owner);
    UiTest::TearDown();
  }
  Behaviour ownerBehaviour;
  Wnd owner = NoWnd;
};

TEST_F(ModalLoop, CommandPostedAtInitEndsTheDialogWithItsResult) {
  Wnd dialog = NoWnd;
  // These start with values the checks reject, so a handler that does not run cannot pass.
  bool ownerEnabledWhileModal = true;
  Wnd activeWhileModal = NoWnd, foregroundWhileModal = NoWnd;
  Behaviour behaviour;
  behaviour.on = [&](Wnd d, unsigned msg, WParam wParam, LParam) -> LResult {
    if (msg == WM_INITDIALOG) {
      dialog = d;
      // Posted, not sent: the command waits in the queue until the modal loop runs, and the state
      // sampled below is that of a running modal dialog.
      PostMessage(d, WM_COMMAND, MakeWParam(kGo, 0), 0);
    }
    if (msg == WM_COMMAND && LoWord(wParam) == kGo) {
      ownerEnabledWhileModal = IsWindowEnabled(owner);
      activeWhileModal = GetActiveWindow();
      foregroundWhileModal = GetForegroundWindow();
      EndDialog(d, 42);
    }
    return 1;
  };

  EXPECT_EQ(DialogBoxParam(TestInstance(), kPlainDialog, owner, ScriptedProc, Param(behaviour)), 42);

  EXPECT_FALSE(ownerEnabledWhileModal);
  EXPECT_EQ(activeWhileModal, dialog);
  EXPECT_EQ(foregroundWhileModal, dialog);
  // The queued command ends the dialog before the loop turns to the user.
  EXPECT_EQ(user.actCalls, 0);
  EXPECT_TRUE(Saw(behaviour, WM_DESTROY));
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetForegroundWindow(), owner);
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_TRUE(detail::ModalStack().empty());
  // The owner is listed too, since SetUp opened it as a dialog.
  EXPECT_EQ(TheJournal().dialogsOpened, (std::vector<int>{kOwnerDialog, kPlainDialog}));
}

// A click in the outer dialog opens the inner one, whose loop runs inside
// the click; the outer dialog ends with what the inner one returned.
TEST_F(ModalLoop, NestedDialogRunsInsideTheOuterOnesMessage) {
  Wnd outer = NoWnd, inner = NoWnd;
  std::vector<Wnd> stackInside;
  bool outerEnabledInside = true, outerEnabledAfterInner = false;
  Behaviour innerBehaviour;
  innerBehaviour.on = [&](Wnd d, unsigned msg, WParam, LParam) -> LResult {
    if (msg == WM_INITDIALOG) inner = d;
    return msg == WM_INITDIALOG;
  };
  Behaviour outerBehaviour;
  outerBehaviour.on = [&](Wnd d, unsigned msg, WParam wParam, LParam) -> LResult {
    if (msg == WM_INITDIALOG) outer = d;
    if (msg == WM_COMMAND && LoWord(wParam) == kGo) {
      // Blocks until the inner dialog has ended with 7; the outer one then ends with 7 + 100 =
      // 107.
      LResult innerResult = DialogBoxParam(TestInstance(), kNoCloseBoxDialog, d, ScriptedProc, Param(innerBehaviour));
      outerEnabledAfterInner = IsWindowEnabled(d);
      EndDialog(d, innerResult + 100);
      return 1;
    }
    return msg == WM_INITDIALOG;
  };
  std::vector<Wnd> actedOn;
  // Acts on the outer dialog. SendMessage returns only when the inner dialog is done, so the
  // second action runs while this one is still in progress.
  user.actions.push_back([&](Wnd d) {
    actedOn.push_back(d);
    SendMessage(d, WM_COMMAND, MakeWParam(kGo, 0), 0);
  });
  user.actions.push_back([&](Wnd d) {
    actedOn.push_back(d);
    stackInside = detail::ModalStack();
    outerEnabledInside = IsWindowEnabled(outer);
    EndDialog(d, 7);
  });

  EXPECT_EQ(DialogBoxParam(TestInstance(), kPlainDialog, owner, ScriptedProc, Param(outerBehaviour)), 107);

  EXPECT_EQ(actedOn, (std::vector<Wnd>{outer, inner}));
  // The innermost dialog comes first in the stack.
  EXPECT_EQ(stackInside, (std::vector<Wnd>{inner, outer}));
  EXPECT_FALSE(outerEnabledInside);
  // The outer dialog is enabled again as soon as the inner call returns, before it ends itself.
  EXPECT_TRUE(outerEnabledAfterInner);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetForegroundWindow(), owner);
  EXPECT_TRUE(user.unansweredCalls.empty());
}

// EndDialog inside a message sent from a message: the outer handler still
// runs to its end, then the loop stops; what it posted is dropped with the
// dialog.
TEST_F(ModalLoop, EndDialogFromANestedMessageEndsAfterTheCurrentMessage) {
  bool handlerFinished = false;
  Behaviour behaviour;
  behaviour.on = [&](Wnd d, unsigned msg, WParam wParam, LParam) -> LResult {
    if (msg == WM_INITDIALOG) PostMessage(d, WM_COMMAND, MakeWParam(kGo, 0), 0);
    if (msg == WM_COMMAND) {
      // Sent, so the procedure is entered again and EndDialog has already run when the next line
      // is reached.
      SendMessage(d, WM_USER, 0, 0);
      // True only if the window outlived EndDialog and still accepts a posted message.
      handlerFinished = IsWindow(d) && PostMessage(d, WM_USER + 2, 0, 0);
    }
    if (msg == WM_USER) EndDialog(d, 9);
    return 1;
  };

  EXPECT_EQ(DialogBoxParam(TestInstance(), kPlainDialog, owner, ScriptedProc, Param(behaviour)), 9);
  EXPECT_TRUE(handlerFinished);
  // Nothing is left to deliver: the message posted after EndDialog went away with its window.
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_FALSE(Saw(behaviour, WM_USER + 2));
}

struct UnansweredCase {
  const char* name;
  bool keepsActing;  // an agent that acts for ever without ending the dialog
  bool reposts;      // a procedure that keeps posting to itself
};

void PrintTo(const UnansweredCase& c, std::ostream* out) { *out << c.name; }

class UnansweredDialog : public ModalLoop, public ::testing::WithParamInterface<UnansweredCase> {};

// Nobody ends this dialog, so the loop has to give up by itself, and still destroy the dialog,
// enable the owner and empty the modal stack.
TEST_P(UnansweredDialog, EndsWithMinusOneAndIsNamed) {
  user.keepsActing = GetParam().keepsActing;
  Behaviour behaviour;
  if (GetParam().reposts) {
    behaviour.on = [](Wnd d, unsigned msg, WParam, LParam) -> LResult {
      // Each WM_USER posts the next one, so the queue does not run dry and the loop cannot rely on
      // an empty queue to notice that it is stuck.
      if (msg == WM_INITDIALOG || msg == WM_USER) PostMessage(d, WM_USER, 0, 0);
      return 1;
    };
  }
  EXPECT_EQ(DialogBoxParam(TestInstance(), kPlainDialog, owner, ScriptedProc, Param(behaviour)), -1);
  EXPECT_EQ(user.unansweredCalls, (std::vector<std::string>{"dialog 100 \"Sändning\""}));
  EXPECT_TRUE(Saw(behaviour, WM_DESTROY));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_TRUE(detail::ModalStack().empty());
}

INSTANTIATE_TEST_SUITE_P(Agents, UnansweredDialog,
                         ::testing::Values(UnansweredCase{"NothingToDo", false, false},
                                           UnansweredCase{"ActsForEver", true, false},
                                           UnansweredCase{"RepostsForEver", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An unanswered dialog returns -1 as well. Here the empty unansweredCalls and the untouched
// procedure show that the call failed before a dialog existed or the user was asked.
TEST_F(ModalLoop, MissingTemplateReturnsMinusOneAndLeavesTheOwnerAlone) {
  Behaviour behaviour;
  EXPECT_EQ(DialogBoxParam(TestInstance(), 4711, owner, ScriptedProc, Param(behaviour)), -1);
  EXPECT_EQ(CreateDialogParam(TestInstance(), 4711, owner, ScriptedProc, Param(behaviour)), NoWnd);
  EXPECT_TRUE(behaviour.seen.empty());
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_TRUE(user.unansweredCalls.empty());
  EXPECT_EQ(user.actCalls, 0);
}

// The owner is modeless, so there is no modal loop to stop and return 5. The window is only hidden
// and loses activation; its handle stays valid until TearDown destroys it.
TEST_F(ModalLoop, EndDialogOnAModelessDialogHidesIt) {
  EXPECT_TRUE(IsWindowVisible(owner));
  EXPECT_TRUE(EndDialog(owner, 5));
  EXPECT_TRUE(IsWindow(owner));
  EXPECT_FALSE(IsWindowVisible(owner));
  EXPECT_EQ(GetActiveWindow(), NoWnd);
}

}  // namespace
}  // namespace ui_test

// The message queue and windows destroyed while messages are on their way.
#include "ui_test_support.h"

namespace ui_test {
namespace {

using namespace plat;

using MessageQueue = UiTest;

TEST_F(MessageQueue, PostedMessagesArriveInOrderAndThoseOfDestroyedWindowsAreDropped) {
  Behaviour first, second;
  Wnd a = CreateDialogParam(TestInstance(), kOwnerDialog, NoWnd, ScriptedProc, Param(first));
  Wnd b = CreateDialogParam(TestInstance(), kPlainDialog, NoWnd, ScriptedProc, Param(second));
  first.seen.clear();
  second.seen.clear();
  ASSERT_TRUE(PostMessage(a, WM_USER + 1, 0, 0));
  ASSERT_TRUE(PostMessage(b, WM_USER + 1, 0, 0));
  ASSERT_TRUE(PostMessage(a, WM_USER + 2, 0, 0));
  ASSERT_TRUE(DestroyWindow(b));
  EXPECT_FALSE(PostMessage(b, WM_USER + 3, 0, 0));

  EXPECT_EQ(PumpMessages(), 2);
  EXPECT_EQ(first.seen, (std::vector<unsigned>{WM_USER + 1, WM_USER + 2}));
  EXPECT_EQ(second.seen, (std::vector<unsigned>{WM_DESTROY}));
  EXPECT_EQ(SendMessage(b, WM_GETTEXTLENGTH, 0, 0), 0);
  DestroyWindow(a);
}

// The dialog class looks at its window after the procedure returns: a
// procedure that destroys its own dialog must not pull the window away.
TEST_F(MessageQueue, DialogMayDestroyItselfFromItsOwnProcedure) {
  Behaviour behaviour;
  behaviour.on = [](Wnd d, unsigned msg, WParam, LParam) -> LResult {
    if (msg == WM_CLOSE) DestroyWindow(d);
    return 0;
  };
  Wnd dialog = CreateDialogParam(TestInstance(), kPlainDialog, NoWnd, ScriptedProc, Param(behaviour));
  ASSERT_TRUE(PostMessage(dialog, WM_CLOSE, 0, 0));
  EXPECT_EQ(PumpMessages(), 1);
  EXPECT_FALSE(IsWindow(dialog));
}

}  // namespace
}  // namespace ui_test

// Dialogs built from templates: controls, focus, keys, close box and units.
#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "ui_test_support.h"

namespace ui_test {
namespace {

using namespace plat;

// A modeless dialog that records the commands and help requests it gets.
class DialogManager : public UiTest {
 protected:
  // The handler is in place before the dialog is created, because WM_INITDIALOG arrives during
  // CreateDialogParam and the focus test needs its wParam.
  Wnd Open(int templateId) {
    behaviour.on = [this](Wnd, unsigned msg, WParam wParam, LParam lParam) -> LResult {
      if (msg == WM_INITDIALOG) initFocusParam = static_cast<Wnd>(wParam);
      if (msg == WM_COMMAND) commands.push_back(LoWord(wParam));
      // Stores a copy, so that a test can read the request after the message has returned.
      if (msg == WM_HELP) help.push_back(*reinterpret_cast<const HelpInfo*>(lParam));
      // Nonzero for WM_INITDIALOG accepts the proposed focus control; zero for other messages
      // leaves them to the default handling.
      return msg == WM_INITDIALOG;
    };
    dialog = CreateDialogParam(TestInstance(), templateId, NoWnd, ScriptedProc, Param(behaviour));
    ShowWindow(dialog, SW_SHOW);
    return dialog;
  }
  // Destroys the dialog opened last, so a test that opens a second one has to destroy the first
  // itself.
  void TearDown() override {
    DestroyWindow(dialog);
    UiTest::TearDown();
  }
  Behaviour behaviour;
  Wnd dialog = NoWnd;
  Wnd initFocusParam = NoWnd;
  // Low words of WM_COMMAND in order of arrival; the notification code in the high word is not
  // kept.
  std::vector<int> commands;
  std::vector<HelpInfo> help;
};

TEST_F(DialogManager, ControlsFollowTheirTemplateAndTheFirstTabStopGetsTheFocus) {
  Open(kControlsDialog);
  Wnd edit = GetDlgItem(dialog, kNumberEdit);
  EXPECT_EQ(initFocusParam, edit);
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(GetParent(edit), dialog);
  EXPECT_EQ(GetDlgCtrlID(edit), kNumberEdit);
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kHiddenEdit)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kDisabledButton)));
  EXPECT_EQ(GetWindowText(GetDlgItem(dialog, kSendButton)), u"Skicka");
  EXPECT_EQ(GetWindowText(dialog), u"Mottagare");
  // 48,4 80x12 dialog units: x * 6 / 4, y * 13 / 8, rounded down (6..26 high).
  EXPECT_EQ(GetClientRect(edit), (Rect{0, 0, 120, 20}));
  // Works back to 200x60 dialog units: 200 * 6 / 4 = 300, and 60 * 13 / 8 = 97.5 is cut to 97.
  EXPECT_EQ(GetClientRect(dialog), (Rect{0, 0, 300, 97}));

  // Hidden and disabled controls refuse the focus.
  EXPECT_EQ(SetFocus(GetDlgItem(dialog, kHiddenEdit)), NoWnd);
  EXPECT_EQ(SetFocus(GetDlgItem(dialog, kDisabledButton)), NoWnd);
  // The refused calls must also leave the focus where it was, not clear it.
  EXPECT_EQ(GetFocus(), edit);
}

// The edit holds the focus at the start, so the third Tab is the one that wraps back to it.
TEST_F(DialogManager, TabSkipsHiddenAndDisabledControlsAndWraps) {
  Open(kControlsDialog);
  std::vector<int> visited;
  for (int i = 0; i < 3; ++i) {
    DialogKey(dialog, VK_TAB);
    visited.push_back(GetDlgCtrlID(GetFocus()));
  }
  EXPECT_EQ(visited, (std::vector<int>{kSendButton, IDCANCEL, kNumberEdit}));
}

// Three keys give two commands: the second Return meets a disabled default button and sends
// nothing, not even IDOK. Escape still sends IDCANCEL.
TEST_F(DialogManager, ReturnClicksTheDefaultButtonOnlyWhileItIsEnabled) {
  Open(kControlsDialog);
  DialogKey(dialog, VK_RETURN);
  EnableWindow(GetDlgItem(dialog, kSendButton), false);
  DialogKey(dialog, VK_RETURN);
  DialogKey(dialog, VK_ESCAPE);
  EXPECT_EQ(commands, (std::vector<int>{kSendButton, IDCANCEL}));
}

// Unlike a disabled default button, which swallows Return, a missing one makes it fall back to
// IDOK.
TEST_F(DialogManager, ReturnWithoutADefaultButtonSendsIdOk) {
  Open(kPlainDialog);
  DialogKey(dialog, VK_RETURN);
  EXPECT_EQ(commands, (std::vector<int>{IDOK}));
}

TEST_F(DialogManager, CloseBoxSendsCancelOnlyWhenTheDialogHasOne) {
  Open(kPlainDialog);
  SendMessage(dialog, WM_CLOSE, 0, 0);
  EXPECT_EQ(commands, (std::vector<int>{IDCANCEL}));
  // The fixture holds a single handle and Open overwrites it. Clearing commands keeps the IDCANCEL
  // of the first dialog out of the last check.
  DestroyWindow(dialog);
  commands.clear();
  Open(kNoCloseBoxDialog);
  SendMessage(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(commands.empty());
}

TEST_F(DialogManager, F1AsksForHelpOnTheFocusedControl) {
  Open(kControlsDialog);
  DialogKey(dialog, VK_F1);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].controlId, kNumberEdit);
  EXPECT_EQ(help[0].control, GetDlgItem(dialog, kNumberEdit));
}

// As on the original platform: F1 pressed in a control, whatever the
// control does with other keys, reaches the dialog as help on that control.
TEST_F(DialogManager, F1InAControlAsksTheDialogForHelpOnIt) {
  Open(kControlsDialog);
  for (int id : {kNumberEdit, kSendButton}) {
    // Emptied for each control, so that a size of 1 counts this key press alone.
    help.clear();
    user::PressKey(dialog, id, VK_F1);
    ASSERT_EQ(help.size(), 1u) << id;
    EXPECT_EQ(help[0].controlId, id);
    EXPECT_EQ(help[0].control, GetDlgItem(dialog, id));
  }
  help.clear();
  // Counter-check: an ordinary key pressed in the edit must not reach the dialog as help.
  user::PressKey(dialog, kNumberEdit, VK_DELETE);
  EXPECT_TRUE(help.empty());
}

TEST_F(DialogManager, ButtonClickReachesTheProcedureOfAModalDialog) {
  std::vector<std::pair<WParam, LParam>> received;
  Behaviour modal;
  // Ends the dialog with the id of the command it received, so the return value of DialogBoxParam
  // tells which button was clicked.
  modal.on = [&](Wnd d, unsigned msg, WParam wParam, LParam lParam) -> LResult {
    if (msg != WM_COMMAND) return msg == WM_INITDIALOG;
    received.emplace_back(wParam, lParam);
    EndDialog(d, LoWord(wParam));
    return 1;
  };
  Wnd cancel = NoWnd;
  // Queued beforehand because DialogBoxParam blocks; the scripted user runs the action from inside
  // the modal loop, when the dialog exists.
  user.actions.push_back([&](Wnd d) {
    cancel = GetDlgItem(d, IDCANCEL);
    SendMessage(cancel, BM_CLICK, 0, 0);
  });
  EXPECT_EQ(DialogBoxParam(TestInstance(), kControlsDialog, NoWnd, ScriptedProc, Param(modal)), IDCANCEL);
  EXPECT_EQ(received,
            (std::vector<std::pair<WParam, LParam>>{{MakeWParam(IDCANCEL, BN_CLICKED), static_cast<LParam>(cancel)}}));
}

TEST_F(DialogManager, DlgItemTextAndNumbers) {
  Open(kControlsDialog);
  ASSERT_TRUE(SetDlgItemText(dialog, kNoteLabel, u"Fax nr"));
  // Four units hold three characters and the terminator, and the returned count of 3 leaves the
  // terminator out. The overload that returns a string cuts at the same place for the same size.
  char16_t buffer[4];
  EXPECT_EQ(GetDlgItemText(dialog, kNoteLabel, buffer, 4), 3);
  EXPECT_EQ(std::u16string(buffer), u"Fax");
  EXPECT_EQ(GetDlgItemText(dialog, kNoteLabel, 4), u"Fax");
  EXPECT_EQ(GetDlgItemText(dialog, kNoteLabel, 100), u"Fax nr");

  // The parameter is unsigned, so -5 travels as its bit pattern; the last argument has it read as
  // signed, otherwise the text would be 4294967295 - 4 = 4294967291.
  SetDlgItemInt(dialog, kNoteLabel, static_cast<unsigned>(-5), true);
  EXPECT_EQ(GetDlgItemText(dialog, kNoteLabel, 10), u"-5");
}

TEST_F(DialogManager, DialogUnitsScaleWithThePointSize) {
  // 8 points: 186x95 dialog units at 1.5 x 1.625 pixels each.
  Open(kPlainDialog);
  // 186 * 1.5 = 279, and 95 * 1.625 = 154.375 is cut to 154.
  EXPECT_EQ(GetClientRect(dialog), (Rect{0, 0, 279, 154}));
  DestroyWindow(dialog);
  // 10 points: a base unit of 7.5 x 16.25 pixels, 100x40 dialog units.
  Open(kLargeFontDialog);
  // 100 * 7.5 / 4 = 187.5 and 40 * 16.25 / 8 = 81.25, both cut down. Rounding the base unit to
  // whole pixels first would give other sizes.
  EXPECT_EQ(GetClientRect(dialog), (Rect{0, 0, 187, 81}));
}

}  // namespace
}  // namespace ui_test

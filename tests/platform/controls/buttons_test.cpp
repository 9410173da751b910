/*
 * Drives check boxes, radio buttons and push buttons in a test dialog through window messages and
 * dialog calls. A test opens a dialog from control templates, changes a button with CheckDlgButton
 * or BM_CLICK, then compares the check states with the expected ones. The fixture's
 * `notifications` list is the second half of each result, since it tells a user's click from a
 * change made by code.
 */
#include <map>
#include <vector>

#include "test_dialog.h"

namespace plat::test {
namespace {

ControlTemplate Radio(int id, std::uint32_t windowStyle = 0) {
  return Control(ControlKind::RadioButton, id, windowStyle | BS_AUTORADIOBUTTON);
}

class ButtonsTest : public ControlDialog {
 protected:
  std::map<int, unsigned> checks(const std::vector<int>& ids) const {
    std::map<int, unsigned> states;
    // The dialog is reached through the control itself, so callers need not pass a handle. An id
    // given twice collapses to one entry.
    for (int id : ids) states[id] = IsDlgButtonChecked(GetParent(item(id)), id);
    return states;
  }
};

TEST_F(ButtonsTest, AutoRadioButtonClearsOnlyItsGroup) {
  // 10-12 and 13-14 are groups by WS_GROUP; 30-31 is a run of radio buttons
  // without WS_GROUP after a check box.
  const std::vector<int> ids = {10, 11, 12, 13, 14, 20, 30, 31};
  struct Case {
    int clicked;
    std::vector<int> cleared;
  } cases[] = {
      {11, {10, 12}}, {10, {11, 12}}, {12, {10, 11}},  // opened by WS_GROUP
      {14, {13}},     {13, {14}},                      // up to the next WS_GROUP
      {31, {30}},     {30, {31}},                      // a run without WS_GROUP
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "click " << c.clicked);
    const Wnd dialog =
        open({Radio(10, WS_GROUP), Radio(11), Radio(12), Radio(13, WS_GROUP), Radio(14),
              Control(ControlKind::CheckBox, 20, std::uint32_t{WS_GROUP} | BS_AUTOCHECKBOX), Radio(30), Radio(31)});
    // Checking everything first gives a state in which every button the click clears shows up. For
    // a click on 11, only 10 and 12 may fall to unchecked, while 13, 14, 20, 30 and 31 stay
    // checked.
    for (int id : ids) CheckDlgButton(dialog, id, BST_CHECKED);
    send(c.clicked, BM_CLICK);
    std::map<int, unsigned> expected;
    for (int id : ids) expected[id] = BST_CHECKED;
    for (int id : c.cleared) expected[id] = BST_UNCHECKED;
    EXPECT_EQ(checks(ids), expected);
    // Exactly one entry: neither the checks set above nor the siblings cleared by the click may
    // notify.
    EXPECT_EQ(notifications, (std::vector<Notification>{{c.clicked, BN_CLICKED}}));
    close();
  }
}

TEST_F(ButtonsTest, CheckDlgButtonSetsOneButtonQuietly) {
  const Wnd dialog = open({Radio(10, WS_GROUP), Radio(11), Radio(12), Radio(13, WS_GROUP)});
  CheckDlgButton(dialog, 10, BST_CHECKED);
  CheckDlgButton(dialog, 13, BST_CHECKED);
  EXPECT_TRUE(CheckDlgButton(dialog, 11, BST_CHECKED));
  // 10 stays checked beside 11, because CheckDlgButton leaves the rest of the group alone, unlike
  // a click.
  EXPECT_EQ(checks({10, 11, 12, 13}), (std::map<int, unsigned>{{10, 1}, {11, 1}, {12, 0}, {13, 1}}));
  EXPECT_FALSE(CheckDlgButton(dialog, 99, BST_CHECKED));
  EXPECT_TRUE(notifications.empty());
}

TEST_F(ButtonsTest, ClickChangesOnlyAutomaticButtonsAndNeedsAnEnabledVisibleButton) {
  struct Case {
    ControlKind kind;
    std::uint32_t style;
    bool disable, hide;
    unsigned checkAfter;
    bool notified;
  } cases[] = {
      {ControlKind::CheckBox, BS_AUTOCHECKBOX, false, false, BST_CHECKED, true},
      {ControlKind::CheckBox, BS_CHECKBOX, false, false, BST_UNCHECKED, true},
      {ControlKind::RadioButton, BS_RADIOBUTTON, false, false, BST_UNCHECKED, true},
      {ControlKind::CheckBox, BS_AUTOCHECKBOX, true, false, BST_UNCHECKED, false},
      {ControlKind::PushButton, BS_DEFPUSHBUTTON, false, false, BST_UNCHECKED, true},
      {ControlKind::PushButton, BS_PUSHBUTTON, true, false, BST_UNCHECKED, false},
      {ControlKind::PushButton, BS_PUSHBUTTON, false, true, BST_UNCHECKED, false},
  };
  for (const Case& c : cases) {
    // The subtraction gives the case number only because `c` is a reference into `cases`; a copy
    // would not point into the array.
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    const Wnd dialog = open({Control(c.kind, IDOK, c.style, u"OK")});
    if (c.disable) EnableWindow(item(IDOK), false);
    if (c.hide) ShowWindow(item(IDOK), SW_HIDE);
    // Drops anything reported while the button was set up, so that only the click is counted.
    notifications.clear();
    send(IDOK, BM_CLICK);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDOK), c.checkAfter);
    EXPECT_EQ(notifications.size(), c.notified ? 1u : 0u);
    if (c.notified) {
      EXPECT_EQ(notifications[0], (Notification{IDOK, BN_CLICKED}));
    }
    close();
  }
}

}  // namespace
}  // namespace plat::test

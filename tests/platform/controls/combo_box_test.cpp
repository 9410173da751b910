/*
 * Fills a sorted drop-down list and follows its selection, its displayed text and its
 * notifications through changes by code, by the user and by deletion. The steps build on one
 * another, so each index depends on those before it.
 */
#include "test_dialog.h"

namespace plat::test {
namespace {

constexpr int kCombo = 30;

class ComboBoxTest : public ControlDialog {};

TEST_F(ComboBoxTest, OnlyTheUsersSelectionNotifies) {
  open({Control(ControlKind::ComboBox, kCombo, CBS_DROPDOWNLIST | CBS_SORT)});
  for (const char16_t* text : {u"Stockholm", u"Göteborg", u"Malmö", u"göteborg"}) sendText(kCombo, CB_ADDSTRING, text);
  char16_t buffer[16] = {};
  // Sorted order is Göteborg, göteborg, Malmö, Stockholm. The result 8 is the text's length
  // without its terminator.
  EXPECT_EQ(send(kCombo, CB_GETLBTEXT, 1, reinterpret_cast<LParam>(buffer)), 8);
  EXPECT_EQ(std::u16string(buffer), u"göteborg");  // after the equal text added first
  EXPECT_EQ(send(kCombo, CB_GETCURSEL), CB_ERR);
  EXPECT_EQ(GetWindowText(item(kCombo)), u"");

  EXPECT_EQ(send(kCombo, CB_SETCURSEL, 2), 2);
  EXPECT_EQ(GetWindowText(item(kCombo)), u"Malmö");
  EXPECT_TRUE(notifications.empty());

  EXPECT_EQ(send(kCombo, CB_USERSELECT, 3), 3);
  EXPECT_EQ(send(kCombo, CB_GETCURSEL), 3);
  EXPECT_EQ(GetWindowText(item(kCombo)), u"Stockholm");
  EXPECT_EQ(notifications, (std::vector<Notification>{{kCombo, CBN_SELCHANGE}}));
  // An index past the end neither selects nor notifies.
  EXPECT_EQ(send(kCombo, CB_USERSELECT, 9), CB_ERR);
  EXPECT_EQ(notifications.size(), 1u);

  EXPECT_EQ(sendText(kCombo, CB_FINDSTRINGEXACT, u"MALMÖ", 2), 2);  // wraps to the start
  EXPECT_EQ(sendText(kCombo, CB_FINDSTRINGEXACT, u"Malm", static_cast<WParam>(-1)), CB_ERR);
  // Stockholm moves from 3 to 2 and stays selected; deleting it then clears both selection and
  // text.
  EXPECT_EQ(send(kCombo, CB_DELETESTRING, 0), 3);
  EXPECT_EQ(send(kCombo, CB_GETCURSEL), 2);
  EXPECT_EQ(send(kCombo, CB_DELETESTRING, 2), 2);
  EXPECT_EQ(send(kCombo, CB_GETCURSEL), CB_ERR);
  EXPECT_EQ(GetWindowText(item(kCombo)), u"");
}

}  // namespace
}  // namespace plat::test

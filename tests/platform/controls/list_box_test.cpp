/*
 * Checks searching, sorted insertion, selection and keyboard handling of a list box through its
 * messages. The fixture opens one list, fills it with LB_ADDSTRING and reads texts and selected
 * indices back. Within a test the steps build on the same list, so an index is valid only for the
 * insertions and deletions made before it. Selection changes made by code are expected to stay
 * silent, while those made by the user reach `notifications`.
 */
#include <vector>

#include "test_dialog.h"

namespace plat::test {
namespace {

constexpr int kList = 20;

class ListBoxTest : public ControlDialog {
 protected:
  // Items are added one by one, so with LBS_SORT they end up in sorted order and not in the order
  // given.
  void openList(std::uint32_t style, std::vector<const char16_t*> items = {}) {
    open({Control(ControlKind::ListBox, kList, style)});
    for (const char16_t* text : items) sendText(kList, LB_ADDSTRING, text);
  }

  std::vector<std::u16string> items() const {
    std::vector<std::u16string> texts;
    for (LResult i = 0; i < send(kList, LB_GETCOUNT); ++i) {
      // The length excludes the terminator, for which the string already has a place.
      std::u16string text(send(kList, LB_GETTEXTLEN, i), u'\0');
      send(kList, LB_GETTEXT, i, reinterpret_cast<LParam>(text.data()));
      texts.push_back(text);
    }
    return texts;
  }

  // For lists with multiple selection only: the returned count becomes the vector's size and so
  // must not be LB_ERR. At most `capacity` indices come back, lowest first.
  std::vector<int> selectedItems(int capacity = 16) const {
    std::vector<int> indices(capacity, -1);
    indices.resize(send(kList, LB_GETSELITEMS, capacity, reinterpret_cast<LParam>(indices.data())));
    return indices;
  }
};

TEST_F(ListBoxTest, FindSearchesAfterTheStartAndWrapsAround) {
  struct Case {
    unsigned msg;
    // The search begins at the item after this one and tries the start itself last. From 4, "Å"
    // passes 5, 0, 1 and 2 before it matches Åsa at 3; from 0, an exact "alfa" passes alfabet and
    // comes back to 0.
    int start;
    const char16_t* text;
    LResult expected;
  } cases[] = {
      {LB_FINDSTRING, -1, u"al", 0},
      {LB_FINDSTRING, 0, u"AL", 1},
      {LB_FINDSTRING, 1, u"al", 0},  // wraps to the top
      {LB_FINDSTRING, 5, u"be", 2},
      {LB_FINDSTRING, 99, u"gamma", 5},  // not an index: from the top
      {LB_FINDSTRING, 3, u"å", 4},
      {LB_FINDSTRING, 4, u"Å", 3},
      {LB_FINDSTRING, 2, u"", 3},  // an empty prefix matches the first searched
      {LB_FINDSTRING, -1, u"x", LB_ERR},
      {LB_FINDSTRINGEXACT, 0, u"alfa", 0},  // up to and including the start
      {LB_FINDSTRINGEXACT, -1, u"alf", LB_ERR},
      {LB_FINDSTRINGEXACT, -1, u"ÅKA", 4},
      {LB_FINDSTRINGEXACT, 3, u"åSA", 3},
  };
  openList(0, {u"Alfa", u"alfabet", u"Beta", u"Åsa", u"åka", u"Gamma"});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    EXPECT_EQ(sendText(kList, c.msg, c.text, static_cast<WParam>(c.start)), c.expected);
  }

  EXPECT_EQ(sendText(kList, LB_SELECTSTRING, u"be", static_cast<WParam>(-1)), 2);
  EXPECT_EQ(send(kList, LB_GETCURSEL), 2);
  EXPECT_EQ(sendText(kList, LB_SELECTSTRING, u"x", static_cast<WParam>(-1)), LB_ERR);
  // A failed LB_SELECTSTRING keeps the earlier selection.
  EXPECT_EQ(send(kList, LB_GETCURSEL), 2);
  EXPECT_TRUE(notifications.empty());
}

TEST_F(ListBoxTest, SortedListInsertsAfterEqualTexts) {
  openList(LBS_SORT);
  // An equal text goes after those already there, whatever its case: "alfa" lands at 1 behind
  // "Alfa", and "BETA" at 3 behind "beta".
  struct Step {
    const char16_t* text;
    LResult index;
  } steps[] = {{u"beta", 0}, {u"Alfa", 0}, {u"alfa", 1}, {u"Gamma", 3}, {u"BETA", 3}, {u"åsa", 5}};
  for (const Step& step : steps) {
    EXPECT_EQ(sendText(kList, LB_ADDSTRING, step.text), step.index);
    // The data records the step number, so beta, added first, carries 100 wherever it ends up, and
    // Gamma carries 103.
    send(kList, LB_SETITEMDATA, step.index, 100 + (&step - steps));
  }
  EXPECT_EQ(items(), (std::vector<std::u16string>{u"Alfa", u"alfa", u"beta", u"BETA", u"Gamma", u"åsa"}));
  EXPECT_EQ(send(kList, LB_GETITEMDATA, 2), 100);  // the data moved with its item
  EXPECT_EQ(send(kList, LB_GETITEMDATA, 4), 103);

  send(kList, LB_SETCURSEL, 4);
  EXPECT_EQ(sendText(kList, LB_INSERTSTRING, u"zeta", 0), 0);  // at the index, not sorted
  // The insertion at 0 moved the selected Gamma from 4 to 5.
  EXPECT_EQ(send(kList, LB_GETCURSEL), 5);
  EXPECT_EQ(sendText(kList, LB_INSERTSTRING, u"omega", 99), LB_ERR);
  // The list holds seven items, so 7 is the first index outside it; the refused "omega" was not
  // appended either.
  EXPECT_EQ(send(kList, LB_GETTEXTLEN, 7), LB_ERR);
}

TEST_F(ListBoxTest, MultipleSelection) {
  openList(LBS_MULTIPLESEL, {u"a", u"b", u"c", u"d", u"e"});
  // Index -1 stands for all items.
  EXPECT_EQ(send(kList, LB_SETSEL, 1, -1), 0);
  EXPECT_EQ(send(kList, LB_GETSELCOUNT), 5);
  send(kList, LB_SETSEL, 0, 3);
  send(kList, LB_SETSEL, 0, 1);
  EXPECT_EQ(selectedItems(), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(selectedItems(2), (std::vector<int>{0, 2}));
  EXPECT_EQ(send(kList, LB_GETCURSEL), 1);  // the caret item
  EXPECT_EQ(send(kList, LB_SETSEL, 1, 9), LB_ERR);
  // LB_SETCURSEL belongs to single selection and is refused here.
  EXPECT_EQ(send(kList, LB_SETCURSEL, 0), LB_ERR);

  EXPECT_EQ(send(kList, LB_DELETESTRING, 2), 4);
  // The deleted c was selected and drops out; e moves from 4 to 3 and keeps its selection.
  EXPECT_EQ(selectedItems(), (std::vector<int>{0, 3}));
  EXPECT_EQ(send(kList, LB_GETSEL, 3), 1);
  EXPECT_EQ(send(kList, LB_GETSEL, 1), 0);
  EXPECT_EQ(send(kList, LB_GETSEL, 4), LB_ERR);
  EXPECT_TRUE(notifications.empty());  // code changes tell nobody

  // The user's choice replaces the whole selection, in whatever order the indices come.
  const int clicked[] = {3, 1};
  EXPECT_EQ(send(kList, LB_USERSELECT, 2, reinterpret_cast<LParam>(clicked)), 0);
  EXPECT_EQ(selectedItems(), (std::vector<int>{1, 3}));
  EXPECT_EQ(send(kList, LB_GETCARETINDEX), 1);
  // One index outside the four items refuses the whole request, so 0 is not selected either and no
  // second notification follows.
  const int bad[] = {0, 7};
  EXPECT_EQ(send(kList, LB_USERSELECT, 2, reinterpret_cast<LParam>(bad)), LB_ERR);
  EXPECT_EQ(selectedItems(), (std::vector<int>{1, 3}));
  EXPECT_EQ(notifications, (std::vector<Notification>{{kList, LBN_SELCHANGE}}));

  send(kList, LB_SETSEL, 0, -1);
  EXPECT_EQ(send(kList, LB_GETSELCOUNT), 0);
  send(kList, LB_RESETCONTENT);
  EXPECT_EQ(send(kList, LB_GETCOUNT), 0);
  EXPECT_EQ(send(kList, LB_GETCURSEL), LB_ERR);
}

TEST_F(ListBoxTest, SingleSelectionFollowsDeletions) {
  openList(0, {u"a", u"b", u"c", u"d"});
  // A single-selection list answers LB_ERR to the messages for multiple selection.
  EXPECT_EQ(send(kList, LB_GETSELCOUNT), LB_ERR);
  EXPECT_EQ(send(kList, LB_SETSEL, 1, 0), LB_ERR);
  EXPECT_EQ(send(kList, LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(send(kList, LB_SETCURSEL, 2), 2);
  EXPECT_EQ(send(kList, LB_GETSEL, 2), 1);
  send(kList, LB_DELETESTRING, 0);
  // Deleting an item above moves the selection from 2 to 1; deleting the selected item itself
  // leaves none.
  EXPECT_EQ(send(kList, LB_GETCURSEL), 1);
  send(kList, LB_DELETESTRING, 1);
  EXPECT_EQ(send(kList, LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(send(kList, LB_DELETESTRING, 5), LB_ERR);
  EXPECT_EQ(send(kList, LB_SETCURSEL, 9), LB_ERR);
  EXPECT_TRUE(notifications.empty());
}

TEST_F(ListBoxTest, DialogMayTakeKeysBeforeTheList) {
  struct Case {
    std::uint32_t style;
    // Only -2 keeps the key from the list. With -1 or 0 the arrow still moves the selection from 1
    // to 2.
    LResult answer;
    LResult selection;
    int queries;
  } cases[] = {
      {LBS_WANTKEYBOARDINPUT, -2, 1, 1},  // handled by the dialog
      {LBS_WANTKEYBOARDINPUT, -1, 2, 1},
      {LBS_WANTKEYBOARDINPUT, 0, 2, 1},
      {0, -2, 2, 0},  // not asked at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    openList(c.style, {u"a", u"b", u"c"});
    send(kList, LB_SETCURSEL, 1);
    vkeyAnswer = c.answer;
    vkeyQueries.clear();
    send(kList, WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(send(kList, LB_GETCURSEL), c.selection);
    // A selection still at 1 means the key did nothing, so no change may be reported.
    EXPECT_EQ(count(LBN_SELCHANGE), c.selection == 1 ? 0 : 1);
    // Stops the test on a mismatch, since the first query is read below.
    ASSERT_EQ(static_cast<int>(vkeyQueries.size()), c.queries);
    if (c.queries) {
      // The dialog gets the key in the low word and the caret index, here 1, in the high word.
      EXPECT_EQ(vkeyQueries[0], MakeWParam(VK_DOWN, 1));
    }
    close();
  }
}

TEST_F(ListBoxTest, ArrowsStopAtTheEndsAndDoubleClickSelectsFirst) {
  openList(0, {u"a", u"b"});
  send(kList, WM_KEYDOWN, VK_UP);  // no selection: the caret item
  send(kList, WM_KEYDOWN, VK_UP);  // already the first
  EXPECT_EQ(send(kList, LB_GETCURSEL), 0);
  // The first key selects item 0 and notifies; the second changes nothing and stays silent.
  EXPECT_EQ(count(LBN_SELCHANGE), 1);
  notifications.clear();
  send(kList, WM_LBUTTONDBLCLK, 1);
  EXPECT_EQ(send(kList, LB_GETCURSEL), 1);
  // The selection change comes first, so a double-click handler already finds the new item
  // selected.
  EXPECT_EQ(notifications, (std::vector<Notification>{{kList, LBN_SELCHANGE}, {kList, LBN_DBLCLK}}));
}

}  // namespace
}  // namespace plat::test

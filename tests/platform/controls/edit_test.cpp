/*
 * Checks how a text field edits its contents when code sends messages and when a user types,
 * pastes or deletes. The fixture opens one edit control, sets its text, limit and selection, and
 * reads text and selection back through messages. Most tests also count EN_CHANGE and EN_MAXTEXT,
 * so the number of notifications is as much a part of the expected behaviour as the text.
 */
#include <algorithm>
#include <string>

#include "test_dialog.h"

namespace plat::test {
namespace {

constexpr int kEdit = 10;

class EditTest : public ControlDialog {
 protected:
  void openEdit(std::uint32_t style = 0) { open({Control(ControlKind::Edit, kEdit, style)}); }

  // Puts text in the control from code and forgets the notifications it caused.
  void prepare(const char16_t* text, int limit, int selStart, int selEnd) {
    // The selection has to follow the text, since WM_SETTEXT moves the caret to the start.
    // Clearing comes last, or the EN_CHANGE from setting the text would be counted in the test.
    sendText(kEdit, WM_SETTEXT, text);
    send(kEdit, EM_LIMITTEXT, limit);
    send(kEdit, EM_SETSEL, selStart, selEnd);
    notifications.clear();
  }

  std::u16string text() const { return GetWindowText(item(kEdit)); }
  std::pair<int, int> selection() const {
    // No test expects -5, so an end the control fails to fill in shows up as a mismatch.
    int start = -5, end = -5;
    send(kEdit, EM_GETSEL, reinterpret_cast<WParam>(&start), reinterpret_cast<LParam>(&end));
    return {start, end};
  }
  // Sends one WM_CHAR for each UTF-16 unit, so \b acts as Backspace and \r as Enter.
  void type(std::u16string_view keys) const {
    for (char16_t key : keys) send(kEdit, WM_CHAR, key);
  }
};

TEST_F(EditTest, ReplaceSelectionCutsToTheLimitAndNotifiesOnce) {
  // The room for new text is the limit less what remains outside the selection. With "abc", limit
  // 5 and the caret at 3, two characters fit: "defg" is cut to "de", the caret ends at 5 and one
  // EN_MAXTEXT follows.
  struct Case {
    const char16_t* text;
    int limit, selStart, selEnd;
    const char16_t* insert;
    const char16_t* expected;
    int caret;
    int maxText;
  } cases[] = {
      {u"Hej världen", 100, 4, 11, u"du", u"Hej du", 6, 0},
      {u"abc", 100, 1, 1, u"XY", u"aXYbc", 3, 0},
      {u"abc", 5, 3, 3, u"defg", u"abcde", 5, 1},
      {u"abcde", 5, 0, 5, u"1234567", u"12345", 5, 1},  // the selection makes room
      {u"abcdef", 3, 6, 6, u"x", u"abcdef", 6, 1},      // already over the limit
      {u"abc", 100, 0, -1, u"", u"", 0, 0},
      {u"", 100, 0, 0, u"rad 1\r\nrad 2", u"rad 1", 5, 0},  // a single line takes the first
  };
  openEdit();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    // All cases share one control, so text, limit and selection must be set anew each time.
    prepare(c.text, c.limit, c.selStart, c.selEnd);
    sendText(kEdit, EM_REPLACESEL, c.insert);
    EXPECT_EQ(text(), c.expected);
    EXPECT_EQ(selection(), std::make_pair(c.caret, c.caret));
    // One change is expected even when nothing fits, as with "abcdef" over a limit of 3.
    EXPECT_EQ(count(EN_CHANGE), 1);
    EXPECT_EQ(count(EN_MAXTEXT), c.maxText);
  }
}

TEST_F(EditTest, TypingChangesOneCharacterAtATime) {
  struct Case {
    std::uint32_t style;
    int limit;
    std::u16string keys;
    std::u16string expected;
    // Counts each key that alters the text. "a\rb\b\b" gives five: three insertions, then b and
    // the whole line break removed. A line break takes two characters of the limit, so after "a"
    // it does not fit in 2.
    int changes;
    int maxText;
  } cases[] = {
      {0, 100, u"abc", u"abc", 3, 0},
      {0, 2, u"abc", u"ab", 2, 1},
      {0, 100, u"ab\b\b\b", u"", 4, 0},      // nothing left to delete
      {0, 100, u"a\tb\x01\r", u"ab", 2, 0},  // control characters are ignored
      {ES_MULTILINE, 100, u"a\rb", u"ab", 2, 0},
      {ES_MULTILINE | ES_WANTRETURN, 100, u"a\rb", u"a\r\nb", 3, 0},
      {ES_MULTILINE | ES_WANTRETURN, 100, u"a\rb\b\b", u"a", 5, 0},  // a line break is one
      {ES_MULTILINE | ES_WANTRETURN, 2, u"a\r", u"a", 1, 1},
      {ES_READONLY, 100, u"ab\b", u"", 0, 0},
      {ES_NUMBER, 100, u"1a2", u"12", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    // The style is given at creation, so each case opens its own control. The exact counts below
    // also rely on starting with no notifications.
    openEdit(c.style);
    send(kEdit, EM_LIMITTEXT, c.limit);
    type(c.keys);
    EXPECT_EQ(text(), c.expected);
    EXPECT_EQ(count(EN_CHANGE), c.changes);
    EXPECT_EQ(count(EN_MAXTEXT), c.maxText);
    close();
  }
}

TEST_F(EditTest, TypingReplacesTheSelectionAndDeleteRemovesTheNextCharacter) {
  openEdit();
  prepare(u"abcdef", 100, 1, 3);
  type(u"X");
  EXPECT_EQ(text(), u"aXdef");
  // The caret stands after the typed X, so Delete takes the d.
  send(kEdit, WM_KEYDOWN, VK_DELETE);
  EXPECT_EQ(text(), u"aXef");
  send(kEdit, EM_SETSEL, 0, 2);
  // With a selection, Delete removes just that and leaves the character after it.
  send(kEdit, WM_KEYDOWN, VK_DELETE);
  EXPECT_EQ(text(), u"ef");
  send(kEdit, EM_SETSEL, 2, 2);
  send(kEdit, WM_KEYDOWN, VK_DELETE);  // at the end: nothing to delete
  EXPECT_EQ(text(), u"ef");
  EXPECT_EQ(count(EN_CHANGE), 3);
}

TEST_F(EditTest, ReadOnlyRefusesTheUserButNotCode) {
  openEdit(ES_READONLY);
  prepare(u"fast", 100, 4, 4);
  type(u"x");
  // The text to paste travels with the message, so the test does not depend on the clipboard.
  sendText(kEdit, WM_PASTE, u"klistrat");
  send(kEdit, EM_SETSEL, 0, 0);
  send(kEdit, WM_KEYDOWN, VK_DELETE);
  EXPECT_EQ(text(), u"fast");
  EXPECT_EQ(count(EN_CHANGE), 0);

  // The caret was put at 0 above, so "i" lands in front. It then stands at 1, where the later
  // paste adds only "x", the first line of its text.
  sendText(kEdit, EM_REPLACESEL, u"i");
  EXPECT_EQ(text(), u"ifast");

  send(kEdit, EM_SETREADONLY, 0);
  sendText(kEdit, WM_PASTE, u"x\r\ny");
  EXPECT_EQ(text(), u"ixfast");
  EXPECT_EQ(count(EN_CHANGE), 2);
}

TEST_F(EditTest, SetTextIsNotCutAndPutsTheCaretAtTheStart) {
  openEdit();
  send(kEdit, EM_LIMITTEXT, 3);
  send(kEdit, EM_SETSEL, 0, -1);
  sendText(kEdit, WM_SETTEXT, u"längre än gränsen");
  EXPECT_EQ(text(), u"längre än gränsen");
  EXPECT_EQ(selection(), std::make_pair(0, 0));
  EXPECT_EQ(count(EN_CHANGE), 1);
  EXPECT_EQ(count(EN_MAXTEXT), 0);
}

TEST_F(EditTest, SetSelectionClampsAndOrders) {
  struct Case {
    int start, end, expectedStart, expectedEnd;
  } cases[] = {
      {2, 4, 2, 4},     {0, -1, 0, 6}, {4, 2, 2, 4}, {3, 100, 3, 6},
      {100, 200, 6, 6}, {-1, 0, 4, 4},  // from a selection of 2..4: none left, the caret stays at its end
  };
  openEdit();
  prepare(u"abcdef", 100, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << "," << c.end);
    // Start -1 drops the selection and leaves the caret at its end, so the case needs a known
    // selection first.
    if (c.start == -1) send(kEdit, EM_SETSEL, 2, 4);
    send(kEdit, EM_SETSEL, static_cast<WParam>(c.start), c.end);
    EXPECT_EQ(selection(), std::make_pair(c.expectedStart, c.expectedEnd));
    // The return value packs both ends into one number, start in the low word and end in the high
    // word.
    EXPECT_EQ(send(kEdit, EM_GETSEL), static_cast<LResult>(MakeWParam(c.expectedStart, c.expectedEnd)));
  }
  EXPECT_EQ(count(EN_CHANGE), 0);
}

TEST_F(EditTest, FilterReplacingFromInsideChangeReenters) {
  // As the dialogs' digit filters do: on each change, put back only the digits.
  openEdit();
  int depth = 0, deepest = 0;
  // Runs inside the send that changed the text and captures locals by reference, so it may only be
  // called while this test is running.
  onCommand = [&](int id, unsigned code) {
    if (id != kEdit || code != EN_CHANGE) return;
    ++depth;
    deepest = std::max(deepest, depth);
    std::u16string digits;
    for (char16_t c : text())
      if (c >= u'0' && c <= u'9') digits += c;
    // This check ends the recursion: the replacement raises EN_CHANGE again, but the nested call
    // finds only digits and sends nothing.
    if (digits != text()) {
      send(kEdit, EM_SETSEL, 0, -1);
      sendText(kEdit, EM_REPLACESEL, digits.c_str());
    }
    --depth;
  };
  type(u"1a2");
  EXPECT_EQ(text(), u"12");
  EXPECT_EQ(selection(), std::make_pair(2, 2));
  // '1' and '2' give one change each; 'a' gives one for "1a" and a nested one for putting back
  // "1".
  EXPECT_EQ(count(EN_CHANGE), 4);  // the filtered 'a' changes twice
  sendText(kEdit, WM_PASTE, u"x3y4");
  EXPECT_EQ(text(), u"1234");
  EXPECT_EQ(deepest, 2);
}

TEST_F(EditTest, PasswordMasksOnlyTheDisplayAndLimitsAreReported) {
  openEdit(ES_PASSWORD);
  EXPECT_EQ(send(kEdit, EM_GETPASSWORDCHAR), u'*');
  EXPECT_EQ(send(kEdit, EM_GETLIMITTEXT), 30000);
  type(u"hemligt");
  EXPECT_EQ(text(), u"hemligt");
  send(kEdit, EM_SETPASSWORDCHAR, 0);
  EXPECT_EQ(send(kEdit, EM_GETPASSWORDCHAR), 0);
  // Zero asks for the largest limit, not for an empty field.
  send(kEdit, EM_LIMITTEXT, 0);
  EXPECT_GT(send(kEdit, EM_GETLIMITTEXT), 30000);
}

}  // namespace
}  // namespace plat::test

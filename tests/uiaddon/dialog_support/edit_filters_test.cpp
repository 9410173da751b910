/*
 * Types and pastes text into the edit fields of a TestDialog and checks what the filters leave of
 * it and how often they beep. A character taken out costs one beep, while turning lower case into
 * upper case is silent. Beeps are counted from the journal, so it is cleared before each test and
 * again between cases whose beeps are counted.
 */
#include <gtest/gtest.h>

#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "test_dialog.h"

namespace {

struct Typed {
  std::u16string typed;
  std::u16string shown;
  int beeps;
};

class EditFilters : public ::testing::Test {
 protected:
  void SetUp() override { plat::TheJournal().clear(); }
  int beeps() const { return static_cast<int>(plat::TheJournal().beeps.size()); }
};

TEST_F(EditFilters, FaxNumberFieldTypedOneCharacterAtATime) {
  const Typed cases[] = {
      {u"a", u"A", 0},      // lower case becomes upper case
      {u"\u00E5", u"", 1},  // å: upper-cased to Å, then removed
      {u"+46-(8)#*ABZ", u"+46-(8)#*ABZ", 0},
      {u"1,2", u"12", 1},
      {u"[5]", u"5", 2},
      {u"55 5", u"555", 1},
      {u"x\u00F6y", u"XY", 1},
  };
  for (const Typed& c : cases) {
    TestDialog dialog;
    plat::TheJournal().clear();
    plat::user::Type(dialog.wnd(), FaxField, c.typed);
    EXPECT_EQ(plat::inspect::Text(dialog.wnd(), FaxField), c.shown);
    EXPECT_EQ(beeps(), c.beeps);
  }
}

TEST_F(EditFilters, PastedFaxNumberIsCleanedCharacterByCharacter) {
  TestDialog dialog;
  plat::user::Paste(dialog.wnd(), FaxField, u"08-12 34,5a\u00E4");
  EXPECT_EQ(plat::inspect::Text(dialog.wnd(), FaxField), u"08-12345A");
  EXPECT_EQ(beeps(), 3);  // the blank, the comma and the Ä
  for (unsigned type : plat::TheJournal().beeps) EXPECT_EQ(type, 0u);
}

TEST_F(EditFilters, RefusedCharacterInTheMiddleKeepsTheRest) {
  TestDialog dialog;
  plat::user::Type(dialog.wnd(), FaxField, u"1234");
  // Sets the caret between 2 and 3 with nothing selected, so the filter has to take out the comma
  // there and not the last character.
  plat::SendDlgItemMessage(dialog.wnd(), FaxField, plat::EM_SETSEL, 2, 2);
  plat::user::Type(dialog.wnd(), FaxField, u",");
  EXPECT_EQ(plat::inspect::Text(dialog.wnd(), FaxField), u"1234");
  EXPECT_EQ(beeps(), 1);
}

TEST_F(EditFilters, NameFieldRefusesSquareBrackets) {
  TestDialog dialog;
  plat::user::Type(dialog.wnd(), NameField, u"[Åsa] Öberg");
  EXPECT_EQ(plat::inspect::Text(dialog.wnd(), NameField), u"Åsa Öberg");
  EXPECT_EQ(beeps(), 2);
}

TEST_F(EditFilters, KindsOfTheOtherFields) {
  struct Case {
    FieldFilter filter;
    std::u16string typed, shown;
  };
  // The same input shows the range kinds widening: digits only, then also the star, then also the
  // hash. NotTwo works the other way round, letting text through except its two characters; the
  // control characters 1 and 4 are dropped as well.
  const Case cases[] = {
      {{u'0', u'9', FilterKind::Range}, u"1a2*3#", u"123"},
      {{u'0', u'9', FilterKind::RangeOrStar}, u"1a2*3#", u"12*3"},
      {{u'0', u'9', FilterKind::RangeStarOrHash}, u"1a2*3#", u"12*3#"},
      {{u'[', u']', FilterKind::NotTwo}, u"a\u0001b\u0004c]", u"abc"},
  };
  for (const Case& c : cases) {
    TestDialog dialog(c.filter);
    plat::user::Paste(dialog.wnd(), FilteredField, c.typed);
    EXPECT_EQ(plat::inspect::Text(dialog.wnd(), FilteredField), c.shown) << plat::ToUtf8(c.typed);
  }
}

}  // namespace

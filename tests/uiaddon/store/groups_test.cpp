/*
 * Expands a group of the phonebook into the lines of a list box, either as plain member lines or
 * as recipients of a selection. The second way also fills the selection and its info array, asks
 * about duplicates and stops at 50. The list lines and the selection's count are separate state,
 * so a test that starts part-way sets what it needs by hand.
 */
#include <gtest/gtest.h>

#include "phonebook_fixture.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/window.h"
#include "store/phonebook_store.h"

namespace {

class Groups : public PhonebookTest {
 protected:
  void SetUp() override {
    PhonebookTest::SetUp();
    // The two group names differ just in the case of the S, so a lookup takes them for the same
    // name and must settle on the first.
    UsePhonebook("book.TFD", Phonebook(EntryRecord("Anna", "555") +
                                       GroupRecord("S\xE4lj", {{"Anna", "555"}, {"Bo", "1"}, {"Cissi", "2"}}) +
                                       GroupRecord("s\xE4lj", {{"Andra", "9"}})));
  }
  void AddLine(const char16_t* line) {
    plat::SendDlgItemMessage(window_, OrderedList, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(line));
  }
  // Parallel arrays: a recipient and its info share one index.
  RecipientList selection_{};
  PhonebookInfo selectionInfo_[MaxRecipients]{};
};

TEST_F(Groups, MembersFillAListSkippingLinesItHolds) {
  AddLine(u"BO <1>");
  // The result is 1 although no group matches, so it does not tell whether one was found.
  EXPECT_EQ(ExpandGroup(window_, OrderedList, u"SÄLJ", ExpandToMemberList), 1);  // Ä and ä differ
  EXPECT_EQ(Items(OrderedList).size(), 1u);
  EXPECT_EQ(ExpandGroup(window_, OrderedList, u"sälj", ExpandToMemberList), 1);
  const std::vector<std::u16string> expected = {u"BO <1>", u"Anna <555>", u"Cissi <2>"};
  EXPECT_EQ(Items(OrderedList), expected);  // the first group of the name only
}

TEST_F(Groups, MembersBecomeRecipientsAskingAboutDuplicates) {
  AddLine(u"Anna <555>");
  selection_.count = 1;
  // The No is for Anna, whose line is listed already; Bo and Cissi go in unasked, taking the count
  // from 1 to 3.
  user_.answer(plat::IDNO);
  EXPECT_EQ(ExpandGroup(window_, OrderedList, u"Sälj", ExpandToSelection, &selection_, selectionInfo_), 1);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text,
            u"Namn: Anna\nFaxnr: 555\n\nMottagaren finns redan i listan.\nVill du fortfarande lägga till den?");
  EXPECT_EQ(Boxes()[0].type, plat::MB_YESNO | plat::MB_ICONQUESTION);
  const std::vector<std::u16string> expected = {u"Anna <555>", u"Bo <1>", u"Cissi <2>"};
  EXPECT_EQ(Items(OrderedList), expected);
  EXPECT_EQ(selection_.count, 3);
  EXPECT_EQ(selectionInfo_[2].fromPhonebook, 1);
  EXPECT_EQ(selection_.entries[2].sendMode, '0');
  EXPECT_EQ(selection_.entries[2].name[0], 0);
}

TEST_F(Groups, TheSelectionStopsAtFifty) {
  // The limit goes by this count, not by the empty list: one place is left, so Anna gets in and a
  // single message covers Bo and Cissi.
  selection_.count = 49;
  user_.answer(plat::IDOK);
  EXPECT_EQ(ExpandGroup(window_, OrderedList, u"Sälj", ExpandToSelection, &selection_, selectionInfo_), 1);
  EXPECT_EQ(selection_.count, 50);
  EXPECT_EQ(Items(OrderedList), std::vector<std::u16string>{u"Anna <555>"});
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(
      Boxes()[0].text,
      u"Antalet mottagare i listan har uppnått den övre gränsen på 50 poster.\nVissa poster har inte lagts till.");
  EXPECT_EQ(Boxes()[0].type, plat::MB_OK | plat::MB_ICONWARNING);
  // A selection that is full from the start gives 0.
  EXPECT_EQ(ExpandGroup(window_, OrderedList, u"Sälj", ExpandToSelection, &selection_, selectionInfo_), 0);
}

TEST_F(Groups, AMissingGroupAddsNothing) {
  EXPECT_EQ(ExpandGroup(window_, OrderedList, u"Ingen", ExpandToMemberList), 1);
  EXPECT_TRUE(Items(OrderedList).empty());
}

}  // namespace

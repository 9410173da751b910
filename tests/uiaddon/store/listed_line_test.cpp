// The duplicate check of a new entry, which walks the file without filling a
// list, against the list it stands for: LB_FINDSTRINGEXACT over the sorted
// list LoadPhonebookList fills. Plain ASCII records are compared byte by
// byte, any other through its display line, so both kinds are here.
#include <gtest/gtest.h>

#include "phonebook_fixture.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/window.h"
#include "store/phonebook_file.h"
#include "store/phonebook_store.h"

namespace {

class ListedLineTest : public PhonebookTest {};

TEST_F(ListedLineTest, FindsWhatTheFilledListFinds) {
  // Longer than the 30 letters one of the lines below asks for. Whichever form of the name the
  // list shows, the walk has to agree with it.
  const std::string longName(34, 'L');
  // The name and number literals are split where an escape would swallow the next characters: b
  // and e are hex digits, and \03 would be a single byte. The number with a zero byte inside needs
  // its length of 4 spelled out, or it would end after "12".
  UsePhonebook("FAXBOOK.TFD", Phonebook(EntryRecord("Anna Berg", "0812345") +
                                        EntryRecord("\xC5sa \xD6"
                                                    "berg",
                                                    "0313") +
                                        EntryRecord(longName, "99") +
                                        EntryRecord("Tv\xE5", std::string("12\0"
                                                                          "3",
                                                                          4)) +
                                        GroupRecord("Kontoret", {{"Anna Berg", "0812345"}}) +
                                        EntryRecord("Sj\x81", "7") + EntryRecord("\xD6rjan", "12ab")));
  ASSERT_TRUE(LoadPhonebookList(window_, SortedList));
  const std::u16string lines[] = {
      u"Anna Berg <0812345>",
      u"ANNA BERG <0812345>",
      u"anna berg <0812345>",
      u"Anna Berg <081234>",
      u"Anna Berg  <0812345>",
      u"\u00c5sa \u00d6berg <0313>",
      u"\u00e5SA \u00f6BERG <0313>",
      u"Asa Oberg <0313>",
      std::u16string(30, u'l') + u" <99>",
      std::u16string(34, u'L') + u" <99>",
      u"Tv\u00e5 <12>",
      u"[Kontoret]",
      u"[kontoret]",
      u"Kontoret <>",
      u"Sj\u0081 <7>",
      u"",
      u"\u00f6RJAN <12AB>",
      u"\u00d6rjan <12ab",
  };
  for (const std::u16string& line : lines) {
    SCOPED_TRACE(testing::PrintToString(line));
    // The -1 makes the search cover the whole list from its first line. The message compares
    // without regard to case, which the file walk must reproduce for å and ö as well.
    const bool listed =
        plat::SendDlgItemMessage(window_, SortedList, plat::LB_FINDSTRINGEXACT, static_cast<plat::WParam>(-1),
                                 reinterpret_cast<plat::LParam>(line.c_str())) != plat::LB_ERR;
    // Starts as the wrong answer, so a call that leaves it untouched fails.
    bool found = !listed;
    // The 1 says that the file could be walked; whether the line is there comes back in found.
    EXPECT_EQ(FindListedLine(window_, line, found), 1);
    EXPECT_EQ(found, listed);
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ListedLineTest, ABadFileGivesTheListsMessage) {
  UsePhonebook("FAXBOOK.TFD", "not a phonebook\n");
  // One answer for the list's message and one for the walk's.
  user_.answer(plat::IDOK).answer(plat::IDOK);
  EXPECT_EQ(LoadPhonebookList(window_, SortedList), 0);
  // A copy, because Boxes() refers to the journal, which grows with the next message.
  const std::vector<plat::MessageBoxRecord> listing = Boxes();
  // Starts true to show that a failed walk clears it.
  bool found = true;
  EXPECT_EQ(FindListedLine(window_, u"Anna <1>", found), 0);
  EXPECT_FALSE(found);
  ASSERT_EQ(listing.size(), 1u);
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].text, listing[0].text);
  EXPECT_EQ(Boxes()[1].caption, listing[0].caption);
}

}  // namespace

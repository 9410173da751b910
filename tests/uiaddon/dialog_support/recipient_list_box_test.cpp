/*
 * Builds recipient lists in memory, shows them in the list box of a real test dialog and compares
 * lines, records and selection afterwards. The list box and the record arrays are parallel: line
 * i, entries[i] and info[i] describe the same recipient, and deleting has to keep all three in
 * step. Each name, number and phonebook index is derived from the starting position, so a survivor
 * can be traced to where it began.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dialog_support/recipient_list_box.h"
#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/text.h"
#include "plat/window.h"
#include "test_dialog.h"

namespace {

// strcpy checks no length, so both texts must fit their fields with the terminator. Fields not set
// here keep the values of DefaultFaxRecipient.
FaxRecipient Recipient(const char* name, const char* number, bool speedDial = false) {
  FaxRecipient r = DefaultFaxRecipient;
  std::strcpy(r.name, name);
  std::strcpy(r.faxNumber, number);
  r.isSpeedDial = speedDial ? 1 : 0;
  return r;
}

struct Lists {
  RecipientList recipients{};
  PhonebookInfo info[MaxRecipients]{};
  // The count must not exceed MaxRecipients, the size of info. Entry 3 becomes "Mottagare 3" with
  // number 103 and fromPhonebook 3, so a record moved without its info shows up as a mismatch.
  explicit Lists(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = "Mottagare " + std::to_string(i);
      recipients.entries[recipients.count++] = Recipient(name.c_str(), std::to_string(100 + i).c_str());
      info[i].fromPhonebook = i;
    }
  }
};

TEST(RecipientListBox, FillShowsOneDisplayLinePerEntry) {
  TestDialog dialog;
  RecipientList list{};
  list.entries[list.count++] = Recipient(
      "\xC5"
      "sa \xD6"
      "berg",
      "08-123");  // windows-1252 text
  list.entries[list.count++] = Recipient("Kontoret", "005", true);
  list.entries[list.count++] = Recipient("", "42");
  // A line is there beforehand to prove that filling replaces the contents rather than appending
  // to them.
  plat::SendDlgItemMessage(dialog.wnd(), RecipientListBox, plat::LB_ADDSTRING, 0,
                           reinterpret_cast<plat::LParam>(u"old line"));
  FillRecipientList(dialog.wnd(), RecipientListBox, list);
  const std::vector<std::u16string> expected = {u"Åsa Öberg <08-123>", u"Kontoret <'005'>", u" <42>"};
  EXPECT_EQ(plat::inspect::Items(dialog.wnd(), RecipientListBox), expected);
}

struct DeleteCase {
  int count;
  std::vector<int> selected;
  std::vector<int> remainingEntries;  // the original indices left, in order
  int selectedAfter;                  // -1: nothing left
};

TEST(RecipientListBox, DeleteSelectedItemsMovesEntriesAndSelects) {
  const DeleteCase cases[] = {
      {5, {1, 3}, {0, 2, 4}, 1},  // the lowest deleted index still exists
      {5, {3, 4}, {0, 1, 2}, 2},  // it does not: the last line
      {3, {0, 1, 2}, {}, -1},     // nothing left, nothing selected
      {4, {0}, {1, 2, 3}, 0},
  };
  for (const DeleteCase& c : cases) {
    TestDialog dialog;
    Lists lists(c.count);
    FillRecipientList(dialog.wnd(), RecipientListBox, lists.recipients);
    for (int index : c.selected) plat::SendDlgItemMessage(dialog.wnd(), RecipientListBox, plat::LB_SETSEL, 1, index);

    // The return value is the number of lines deleted, not the number left.
    EXPECT_EQ(DeleteSelectedItems(dialog.wnd(), RecipientListBox, MaxRecipients, &lists.recipients, lists.info),
              static_cast<int>(c.selected.size()));

    ASSERT_EQ(lists.recipients.count, static_cast<int>(c.remainingEntries.size()));
    const auto lines = plat::inspect::Items(dialog.wnd(), RecipientListBox);
    ASSERT_EQ(lines.size(), c.remainingEntries.size());
    for (std::size_t i = 0; i < c.remainingEntries.size(); ++i) {
      const int original = c.remainingEntries[i];
      EXPECT_EQ(std::string(lists.recipients.entries[i].faxNumber), std::to_string(100 + original));
      EXPECT_EQ(lists.info[i].fromPhonebook, original);
      EXPECT_EQ(plat::ToUtf8(lines[i]),
                "Mottagare " + std::to_string(original) + " <" + std::to_string(100 + original) + ">");
    }
    // Entries past the count are zero again.
    const FaxRecipient zero{};
    // Looks at the first entry behind the new count. The slot exists because every case starts
    // with far fewer entries than it deletes down from, and it must not keep a stale copy of a
    // moved recipient.
    EXPECT_EQ(std::memcmp(&lists.recipients.entries[lists.recipients.count], &zero, sizeof zero), 0);
    const std::vector<int> expectedSelection =
        c.selectedAfter < 0 ? std::vector<int>{} : std::vector<int>{c.selectedAfter};
    EXPECT_EQ(plat::inspect::Selection(dialog.wnd(), RecipientListBox), expectedSelection);
  }
}

TEST(RecipientListBox, DeleteWithoutRecordsOnlyTouchesTheList) {
  TestDialog dialog;
  for (const char16_t* code : {u"007", u"042", u"0#5"})
    plat::SendDlgItemMessage(dialog.wnd(), RecipientListBox, plat::LB_ADDSTRING, 0,
                             reinterpret_cast<plat::LParam>(code));
  plat::SendDlgItemMessage(dialog.wnd(), RecipientListBox, plat::LB_SETSEL, 1, 1);
  EXPECT_EQ(DeleteSelectedItems(dialog.wnd(), RecipientListBox, 20, nullptr, nullptr), 1);
  EXPECT_EQ(plat::inspect::Items(dialog.wnd(), RecipientListBox), (std::vector<std::u16string>{u"007", u"0#5"}));
  EXPECT_EQ(plat::inspect::Selection(dialog.wnd(), RecipientListBox), std::vector<int>{1});
}

}  // namespace

/*
 * Drives the entry dialog as a user would and checks what reaches the owner's list, the phonebook
 * file and the journal of boxes and beeps. Each test queues its steps first, then calls EditEntry,
 * ShowEntryProperties or the dialog procedure, which uses up the steps in order before returning.
 * The globals commEntry and infoEntry carry the recipient into the dialog, so tests that start
 * from a blank or given recipient fill them beforehand. File checks look for raw record bytes, in
 * which \1 starts an entry, \2 a group, \3 ends a field and \4 ends a group.
 */
#include <gtest/gtest.h>

#include <string>

#include "comm_dialog/comm_dialog.h"
#include "entry_group_fixture.h"
#include "frame/module_instance.h"
#include "phonebook_dialogs/entry_dialog.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

namespace {

constexpr int EntryDialog = IDD_ENTRY;
constexpr int CommDialog = IDD_COMM_SETTINGS;
// Expected when the typed name and number match a stored entry, compared without regard to case.
const std::u16string Missing = u"Personen finns redan i den aktuella faxbokens datafil.\nAnge ett annat namn.";

// Empties the field first, so the prefilled value does not mix with the typed text.
void Retype(plat::Wnd d, int id, std::u16string_view text) {
  plat::user::ClearText(d, id);
  plat::user::Type(d, id, text);
}

class EntryDialogs : public PhonebookDialogTest {
 protected:
  void SetUp() override {
    PhonebookDialogTest::SetUp();
    // Anna is also a member of Team, so a change to her entry can be followed into the group
    // record.
    UsePhonebook(EntryRecord("Anna", "555") + EntryRecord("Bo", "777") + GroupRecord("Team", {{"Anna", "555"}}));
  }
  // A new entry, as the phonebook dialog starts one.
  static void StartNew() {
    commEntry = DefaultFaxRecipient;
    ClearPhonebookInfo(infoEntry);
  }
};

TEST_F(EntryDialogs, NewEntryIsStoredListedAndSelected) {
  StartNew();
  user_.onDialog(EntryDialog, [](plat::Wnd d) {
    EXPECT_EQ(plat::inspect::Caption(d), u"Ny enskild post");
    EXPECT_EQ(plat::inspect::Limit(d, IDC_ENTRY_NOTE), 254);
    // The stored name is "Cecilia": the outer spaces are trimmed and "[" is refused, as it marks
    // group lines in the list.
    plat::user::Type(d, IDC_ENTRY_NAME, u"  Ce[cilia ");
    // Becomes "12A3": the letter is put in upper case and the comma is refused.
    plat::user::Type(d, IDC_ENTRY_NUMBER, u"12a,3");
    plat::user::Type(d, IDC_ENTRY_COMPANY, u" Firma ");
    plat::user::Click(d, plat::IDOK);
  });
  EXPECT_EQ(EditEntry(owner_, IDC_PHONEBOOK_LIST, u""), PhonebookStatus::Ok);
  EXPECT_EQ(plat::TheJournal().beeps.size(), 2u);  // "[" and ","
  EXPECT_EQ(Items(IDC_PHONEBOOK_LIST),
            (std::vector<std::u16string>{u"Anna <555>", u"Bo <777>", u"Cecilia <12A3>", u"[Team]"}));
  // The list is sorted, so the new line lands behind Anna and Bo, at index 2.
  EXPECT_EQ(plat::inspect::Selection(owner_, IDC_PHONEBOOK_LIST), std::vector<int>{2});
  // The literal is split because an octal escape takes up to three digits: "\312" would be read as
  // one character instead of \3 followed by "12". The same holds for the other split literals with
  // a number that starts with an octal digit.
  EXPECT_NE(FileBytes().find("\1Cecilia\3"
                             "12A3\3Firma\3"),
            std::string::npos);
  EXPECT_EQ(editMode, 0);  // restored
}

TEST_F(EntryDialogs, RefusedInputKeepsTheDialogOpen) {
  struct Case {
    std::u16string name, number, text;
  };
  // The first row has a name but no number. The second differs from the stored "Anna" only in case
  // and has the same number, so it counts as a duplicate.
  const Case cases[] = {
      {u"Bo", u"", u"Ange ett faxnummer."}, {u"ANNA", u"555", Missing},  // the same entry apart from case
  };
  for (const Case& c : cases) {
    plat::TheJournal().clear();
    StartNew();
    user_.onDialog(EntryDialog, [&](plat::Wnd d) {
      plat::user::Type(d, IDC_ENTRY_NAME, c.name);
      plat::user::Type(d, IDC_ENTRY_NUMBER, c.number);
      plat::user::Click(d, plat::IDOK);
    });
    user_.answer(plat::IDOK);
    // Once the warning is answered the user is back in the entry dialog, so a second step is
    // needed to leave it.
    user_.onDialog(EntryDialog, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
    EXPECT_EQ(EditEntry(owner_, IDC_PHONEBOOK_LIST, u""), PhonebookStatus::Ok);
    ExpectOneBox(c.text, u"Ny enskild post", plat::MB_ICONWARNING);
  }
  // Neither refused entry was added: Anna, Bo and [Team] are all there is.
  EXPECT_EQ(Items(IDC_PHONEBOOK_LIST).size(), 3u);
}

TEST_F(EntryDialogs, RenamingReplacesTheLineAndTheGroupMembers) {
  user_.onDialog(EntryDialog, [](plat::Wnd d) {
    EXPECT_EQ(plat::inspect::Caption(d), u"Redigera egenskaper för enskild post");
    EXPECT_EQ(plat::inspect::Text(d, IDC_ENTRY_NAME), u"Anna");
    // Only the number changes, but name and number together identify an entry, so the list line
    // and the pair inside Team must both follow.
    Retype(d, IDC_ENTRY_NUMBER, u"556");
    plat::user::Click(d, plat::IDOK);
  });
  // The display line is what selects the record: it is taken apart into name "Anna" and number
  // "555".
  ShowEntryProperties(owner_, IDC_PHONEBOOK_LIST, u"Anna <555>");
  EXPECT_TRUE(plat::TheJournal().messageBoxes.empty());
  EXPECT_EQ(Items(IDC_PHONEBOOK_LIST), (std::vector<std::u16string>{u"Anna <556>", u"Bo <777>", u"[Team]"}));
  // The closing \4 right after the number shows that the pair was replaced in place and not added
  // as a second member.
  EXPECT_NE(FileBytes().find("\2Team\3"
                             "Anna\3"
                             "556\3\4"),
            std::string::npos);
}

TEST_F(EntryDialogs, ChangingOnlyTheCaseRewritesTheRecordButKeepsTheLine) {
  user_.onDialog(EntryDialog, [](plat::Wnd d) {
    Retype(d, IDC_ENTRY_NAME, u"ANNA");
    plat::user::Click(d, plat::IDOK);
  });
  ShowEntryProperties(owner_, IDC_PHONEBOOK_LIST, u"Anna <555>");
  // The old spelling stays in the list because "ANNA" and "Anna" count as the same name, although
  // the file now holds the new one.
  EXPECT_EQ(Items(IDC_PHONEBOOK_LIST), (std::vector<std::u16string>{u"Anna <555>", u"Bo <777>", u"[Team]"}));
  const std::string bytes = FileBytes();
  EXPECT_EQ(bytes.find("\1Anna\3"), std::string::npos);
  EXPECT_NE(bytes.find("\1ANNA\3"
                       "555\3"),
            std::string::npos);
  EXPECT_NE(bytes.find("\2Team\3"
                       "Anna\3"
                       "555\3\4"),
            std::string::npos);  // the group keeps its pair
}

// The list id decides what may be edited: with the selected list instead of the phonebook list,
// typing in name and number has no effect, while the other fields can still be changed and saved.
TEST_F(EntryDialogs, OutsideThePhonebookListNameAndNumberAreLocked) {
  user_.onDialog(EntryDialog, [](plat::Wnd d) {
    plat::user::Type(d, IDC_ENTRY_NAME, u"X");
    plat::user::Type(d, IDC_ENTRY_NUMBER, u"9");
    plat::user::Type(d, IDC_ENTRY_EMAIL, u"a@b");
    EXPECT_EQ(plat::inspect::Text(d, IDC_ENTRY_NAME), u"Anna");
    EXPECT_EQ(plat::inspect::Text(d, IDC_ENTRY_NUMBER), u"555");
    plat::user::Click(d, plat::IDOK);
  });
  ShowEntryProperties(owner_, IDC_SELECTED_LIST, u"Anna <555>");
  // Two empty fields, the first of them the company, lie between the number and the e-mail
  // address, hence three \3 in a row.
  EXPECT_NE(FileBytes().find("\1Anna\3"
                             "555\3\3\3a@b\3"),
            std::string::npos);
}

// The settings dialog works on the shared commEntry, so cancelling it has to undo the click on
// IDC_SECURE even though the entry dialog is then closed with OK.
TEST_F(EntryDialogs, CancelledCommSettingsAreRestored) {
  user_.onDialog(EntryDialog, [](plat::Wnd d) { plat::user::Click(d, IDC_COMM_SETTINGS); })
      .onDialog(CommDialog,
                [](plat::Wnd d) {
                  plat::user::Click(d, IDC_SECURE);
                  plat::user::Click(d, plat::IDCANCEL);
                })
      .onDialog(EntryDialog, [](plat::Wnd d) { plat::user::Click(d, plat::IDOK); });
  ShowEntryProperties(owner_, IDC_PHONEBOOK_LIST, u"Anna <555>");
  EXPECT_EQ(commEntry.sendMode, SendModeNormal);
}

TEST_F(EntryDialogs, MissingEntryIsReported) {
  // No dialog step is queued: the lookup fails before the entry dialog opens, and the box is all
  // the user sees.
  user_.answer(plat::IDOK);
  ShowEntryProperties(owner_, IDC_PHONEBOOK_LIST, u"Zed <1>");
  ExpectOneBox(
      u"Namn: Zed\nFaxnr: 1\n\nDatabasfel.\nDet går inte att hitta den enskilda posten i faxbokens "
      u"datafil - " +
          path_,
      u"Redigera egenskaper för enskild post", plat::MB_ICONERROR);
}

TEST_F(EntryDialogs, ReadOnlyViewShowsTheRecipient) {
  ClearPhonebookInfo(infoEntry);
  // The counts 5 and 4 include the terminating zero.
  std::char_traits<char16_t>::copy(infoEntry.name, u"Anna", 5);
  std::char_traits<char16_t>::copy(infoEntry.faxNumber, u"555", 4);
  user_.onDialog(EntryDialog, [](plat::Wnd d) {
    EXPECT_EQ(plat::inspect::Caption(d), u"Mottagarinformation");
    EXPECT_EQ(plat::inspect::Text(d, 2), u"Stäng");
    EXPECT_EQ(plat::inspect::Text(d, IDC_ENTRY_FULL_NUMBER), u"555");
    // The braces around IDOK turn it into an int, since a braced list in a range-for needs
    // elements of one type.
    for (const int id : {IDC_ENTRY_NUMBER, IDC_COMM_SETTINGS, int{plat::IDOK}, IDC_ENTRY_HELP})
      EXPECT_FALSE(plat::inspect::Visible(d, id)) << id;
    plat::user::Type(d, IDC_ENTRY_NAME, u"X");
    EXPECT_EQ(plat::inspect::Text(d, IDC_ENTRY_NAME), u"Anna");
    plat::user::Click(d, plat::IDCANCEL);
  });
  // Opens the dialog directly with the read-only procedure, which takes its recipient from
  // infoEntry. The result 2 is the one for Cancel.
  EXPECT_EQ(plat::DialogBoxParam(moduleInstance, EntryDialog, owner_, ShowDBInfoDlgProc, 0), 2);
}

}  // namespace

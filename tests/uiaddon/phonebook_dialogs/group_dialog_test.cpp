/*
 * Drives the group dialog, its member view and the dialog that chooses between a new entry and a
 * new group. EditGroup is given the owner's list and a display line, while the global
 * workingGroupName holds the bare name, so each test sets both to the same group, or both to empty
 * for a new one. Steps and box answers are queued in the order the windows will ask for them,
 * including boxes that appear while an earlier step is still running. Results are read from the
 * owner's list, the file bytes and the journal.
 */
#include <gtest/gtest.h>

#include <string>

#include "entry_group_fixture.h"
#include "frame/module_instance.h"
#include "phonebook_dialogs/entry_dialog.h"
#include "phonebook_dialogs/group_dialog.h"
#include "phonebook_dialogs/new_entry_dialog.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

namespace {

constexpr int NewEntryDialog = IDD_NEW_ENTRY;
constexpr int GroupDialog = IDD_GROUP;
constexpr int MemberView = IDD_GROUP_MEMBERS;
constexpr int EntryDialog = IDD_ENTRY;

class GroupDialogs : public PhonebookDialogTest {
 protected:
  void SetUp() override {
    PhonebookDialogTest::SetUp();
    // Other holds Anna, whom Team already has, and Bo, whom it lacks, so adding Other to Team
    // covers both a duplicate and a new member.
    UsePhonebook(EntryRecord("Anna", "555") + EntryRecord("Bo", "777") + EntryRecord("Cia", "888") +
                 GroupRecord("Team", {{"Anna", "555"}}) + GroupRecord("Other", {{"Anna", "555"}, {"Bo", "777"}}));
  }
};

TEST_F(GroupDialogs, OtherGroupsAddOnlyTheirMissingMembersAndRenameIsChecked) {
  workingGroupName = u"Team";
  user_.onDialog(GroupDialog, [](plat::Wnd d) {
    EXPECT_EQ(plat::inspect::Caption(d), u"Redigera gruppegenskaper");
    // The group being edited is not offered as a member of itself, so [Team] is absent and [Other]
    // moves up to index 3.
    EXPECT_EQ(plat::inspect::Items(d, IDC_PHONEBOOK_LIST),
              (std::vector<std::u16string>{u"Anna <555>", u"Bo <777>", u"Cia <888>", u"[Other]"}));
    EXPECT_EQ(plat::inspect::Items(d, IDC_SELECTED_LIST), std::vector<std::u16string>{u"Anna <555>"});
    // The search matches the start of a display line, bracket included and without regard to case:
    // "[o" finds "[Other]".
    plat::user::Type(d, IDC_SEARCH, u"[o");
    EXPECT_EQ(plat::inspect::Selection(d, IDC_PHONEBOOK_LIST), std::vector<int>{3});
    plat::user::Click(d, IDC_ADD_TO_SELECTION);
    // Adding a group puts in its members, not the group line. Of Other's two, Anna is already
    // listed, so just Bo is added.
    EXPECT_EQ(plat::inspect::Items(d, IDC_SELECTED_LIST), (std::vector<std::u16string>{u"Anna <555>", u"Bo <777>"}));
    plat::user::ClearText(d, IDC_GROUP_NAME);
    // Group names are compared without regard to case, so "oTHER" clashes with "Other".
    plat::user::Type(d, IDC_GROUP_NAME, u"oTHER");
    plat::user::Click(d, plat::IDOK);
  });
  user_.answer(plat::IDOK);
  // Only the name is typed again here. Bo is still in the stored record below, which shows that
  // the member list survives the refused OK.
  user_.onDialog(GroupDialog, [](plat::Wnd d) {
    plat::user::ClearText(d, IDC_GROUP_NAME);
    // Stored as "Crew": the spaces around it are trimmed and "[" is refused.
    plat::user::Type(d, IDC_GROUP_NAME, u" Cr[ew ");
    plat::user::Click(d, plat::IDOK);
  });
  EXPECT_EQ(EditGroup(owner_, IDC_PHONEBOOK_LIST, u"[Team]"), PhonebookStatus::Ok);
  ExpectOneBox(u"Gruppnamnet finns redan i den aktuella faxbokens datafil.\nAnge ett annat namn.",
               u"Redigera gruppegenskaper", plat::MB_ICONWARNING);
  EXPECT_EQ(Items(IDC_PHONEBOOK_LIST),
            (std::vector<std::u16string>{u"Anna <555>", u"Bo <777>", u"Cia <888>", u"[Crew]", u"[Other]"}));
  // [Crew] sorts before [Other] and after the three entries, which gives index 3.
  EXPECT_EQ(plat::inspect::Selection(owner_, IDC_PHONEBOOK_LIST), std::vector<int>{3});
  const std::string bytes = FileBytes();
  EXPECT_EQ(bytes.find("\2Team\3"), std::string::npos);
  EXPECT_NE(bytes.find("\2Crew\3"
                       "Anna\3"
                       "555\3"
                       "Bo\3"
                       "777\3\4"),
            std::string::npos);
}

TEST_F(GroupDialogs, NewGroupNeedsANameButNoMembers) {
  workingGroupName.clear();
  user_.onDialog(GroupDialog, [](plat::Wnd d) {
    EXPECT_EQ(plat::inspect::Caption(d), u"Ny gruppost");
    // A new group has nothing to leave out, so all three entries and both groups are offered.
    EXPECT_EQ(plat::inspect::Items(d, IDC_PHONEBOOK_LIST).size(), 5u);
    // A name of spaces is trimmed to nothing and counts as missing.
    plat::user::Type(d, IDC_GROUP_NAME, u"   ");
    plat::user::Click(d, plat::IDOK);
  });
  user_.answer(plat::IDOK);
  user_.onDialog(GroupDialog, [](plat::Wnd d) {
    plat::user::Type(d, IDC_GROUP_NAME, u"Tom");
    plat::user::Click(d, plat::IDOK);
  });
  EXPECT_EQ(EditGroup(owner_, IDC_PHONEBOOK_LIST, u""), PhonebookStatus::Ok);
  ExpectOneBox(u"Ange ett gruppnamn.", u"Ny gruppost", plat::MB_ICONWARNING);
  // \4 directly after the name's \3 is a group without members.
  EXPECT_NE(FileBytes().find("\2Tom\3\4"), std::string::npos);
}

TEST_F(GroupDialogs, MembersAreRemovedOnlyAfterConfirmation) {
  workingGroupName = u"Other";
  user_.onDialog(GroupDialog, [](plat::Wnd d) {
    // The selection outlives the refused deletion: after No the button acts on the same line, and
    // Anna is removed without being selected again.
    plat::user::Select(d, IDC_SELECTED_LIST, {0});
    plat::user::PressKey(d, IDC_SELECTED_LIST, plat::VK_DELETE);
    EXPECT_EQ(plat::inspect::Items(d, IDC_SELECTED_LIST).size(), 2u);
    plat::user::Click(d, IDC_REMOVE_FROM_LIST);
    EXPECT_EQ(plat::inspect::Items(d, IDC_SELECTED_LIST), std::vector<std::u16string>{u"Bo <777>"});
    plat::user::Click(d, plat::IDCANCEL);
  });
  // Both boxes appear inside the step above. The Delete key meets No and leaves two members, the
  // button meets Yes and leaves one.
  user_.answer(plat::IDNO).answer(plat::IDYES);
  EXPECT_EQ(EditGroup(owner_, IDC_PHONEBOOK_LIST, u"[Other]"), PhonebookStatus::Ok);
  const auto& boxes = plat::TheJournal().messageBoxes;
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto& box : boxes) {
    EXPECT_EQ(box.text, u"Vill du ta bort de markerade gruppmedlemmarna från listan?");
    EXPECT_EQ(box.caption, u"Ta bort medlemmar från grupp");
    EXPECT_EQ(box.type & plat::MB_ICONMASK, plat::MB_ICONQUESTION);
  }
  EXPECT_NE(FileBytes().find("\2Other\3"
                             "Anna\3"),
            std::string::npos);  // cancelled: unchanged
}

// Walks down through three nested dialogs, from the group to the view of a member group to one of
// its entries, and back up again. Each dialog below the first needs its own step, and the outer
// ones need another once control returns to them.
TEST_F(GroupDialogs, MemberViewEditsAnEntryWithNameAndNumberLocked) {
  workingGroupName = u"Team";
  user_.onDialog(GroupDialog, [](plat::Wnd d) {
    // Drops what was drawn while the dialog opened, so the two drawings counted below come from
    // this one repaint.
    plat::TheJournal().drawings.clear();
    plat::UpdateWindow(d);
    const auto& drawings = plat::TheJournal().drawings;
    const int height = plat::GetClientRect(d).height();
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[0].bitmapId, IDB_SEPARATOR);
    EXPECT_EQ(drawings[0].target, (plat::Rect{0, height / 9, plat::GetClientRect(d).width(), height / 9 + 5}));
    // Multiplying before dividing matters in integers: a height of 400 gives 355, while 8 * (400 /
    // 9) would give 352.
    EXPECT_EQ(drawings[1].target.top, height * 8 / 9);
    // Brings up the error box answered by the first queued answer, so this click has to come
    // before the one that opens the member view.
    plat::user::Click(d, IDC_PROPERTIES);  // nothing selected
    // Index 3 is [Other], because [Team] is the group being edited and is not listed.
    plat::user::Select(d, IDC_PHONEBOOK_LIST, {3});
    plat::user::Click(d, IDC_PROPERTIES);
  });
  user_.answer(plat::IDOK);
  user_.onDialog(MemberView, [](plat::Wnd d) {
    EXPECT_EQ(plat::inspect::Caption(d), u"Other Gruppegenskaper");
    // Typing "b" selects Bo, the entry that the Properties click then opens.
    plat::user::Type(d, IDC_SEARCH, u"b");
    plat::user::Click(d, IDC_PROPERTIES);
  });
  user_.onDialog(EntryDialog, [](plat::Wnd d) {
    // Has no effect, as the name is locked when an entry is opened from the member view.
    plat::user::Type(d, IDC_ENTRY_NAME, u"X");
    plat::user::Type(d, IDC_ENTRY_COMPANY, u"Firma");
    EXPECT_EQ(plat::inspect::Text(d, IDC_ENTRY_NAME), u"Bo");
    plat::user::Click(d, plat::IDOK);
  });
  user_.onDialog(MemberView, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  user_.onDialog(GroupDialog, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  EXPECT_EQ(EditGroup(owner_, IDC_PHONEBOOK_LIST, u"[Team]"), PhonebookStatus::Ok);
  ExpectOneBox(SingleEntryNeeded, EntryPropertiesCaption, plat::MB_ICONERROR);
  // The entry's own OK wrote the company to the file, so cancelling the two outer dialogs does not
  // take it back.
  EXPECT_NE(FileBytes().find("\1Bo\3"
                             "777\3Firma\3"),
            std::string::npos);
}

TEST_F(GroupDialogs, NewEntryChoice) {
  struct Case {
    bool group;
    int button;
    plat::LResult result;
  };
  // OK returns the id of the chosen radio button. Cancel returns 2 even when the group button was
  // chosen, so callers can tell it from both choices.
  for (const Case& c : {Case{false, plat::IDOK, IDC_NEW_INDIVIDUAL}, Case{true, plat::IDOK, IDC_NEW_GROUP},
                        Case{true, plat::IDCANCEL, 2}}) {
    user_.onDialog(NewEntryDialog, [&](plat::Wnd d) {
      // Individual is preselected, so the first row gets its result without touching a radio
      // button.
      EXPECT_TRUE(plat::inspect::Checked(d, IDC_NEW_INDIVIDUAL));
      if (c.group) plat::user::Click(d, IDC_NEW_GROUP);
      plat::user::Click(d, c.button);
    });
    EXPECT_EQ(plat::DialogBoxParam(moduleInstance, NewEntryDialog, owner_, NewEntryDlgProc, 0), c.result);
  }
}

}  // namespace

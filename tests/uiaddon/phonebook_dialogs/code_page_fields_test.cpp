// The entry dialog's text fields take only what the ANSI code page holds: any
// other character is refused like every refused character, with a beep.
#include <gtest/gtest.h>

#include <string>

#include "comm_dialog/comm_dialog.h"
#include "entry_group_fixture.h"
#include "phonebook_dialogs/entry_dialog.h"
#include "plat/dialog.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

namespace {

// Moves the whole process between ANSI code pages, so each table row sets its own page and
// TearDown puts the default back.
class CodePageFields : public PhonebookDialogTest {
 protected:
  void SetUp() override {
    PhonebookDialogTest::SetUp();
    UsePhonebook(EntryRecord("Anna", "555"));
  }
  void TearDown() override {
    plat::SetAnsiCodePage("windows-1252");
    PhonebookDialogTest::TearDown();
  }
};

TEST_F(CodePageFields, ACharacterTheCodePageCannotHoldIsRefused) {
  struct Case {
    const char* codePage;
    int field;
    // Pasting and typing differ for characters outside the BMP: typed, the emoji arrives as two
    // surrogate halves refused one by one (2 beeps); pasted, it is refused as one character (1
    // beep).
    bool paste;  // else typed, one character at a time
    std::u16string input, kept;
    // One beep per refused character, not per action: pasting "Żółw" beeps twice, for Ż and ł,
    // while ó is in windows-1252 and stays. In "Ż[x" the second beep comes from "[", which the
    // name field refuses on any code page tested here.
    std::size_t beeps;
  } cases[] = {
      {"windows-1252", IDC_ENTRY_NAME, false, u"Łukasz", u"ukasz", 1},
      {"windows-1250", IDC_ENTRY_NAME, false, u"Łukasz", u"Łukasz", 0},
      {"windows-1252", IDC_ENTRY_NAME, false, u"Ż[x", u"x", 2},
      {"windows-1252", IDC_ENTRY_COMPANY, false, u"王 AB", u" AB", 1},
      {"windows-1252", IDC_ENTRY_COMPANY, false, u"Cafe\u0301", u"Cafe\u0301", 0},  // composes to é
      {"windows-1252", IDC_ENTRY_EMAIL, true, u"a\U0001F600b", u"ab", 1},
      {"windows-1252", IDC_ENTRY_EMAIL, false, u"a\U0001F600b", u"ab", 2},  // each half alone
      {"windows-1252", IDC_ENTRY_NOTE, true, u"Żółw\r\nrad", u"ów\r\nrad", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::ToUtf8(c.input) + " in " + c.codePage);
    ASSERT_TRUE(plat::SetAnsiCodePage(c.codePage));
    // Beeps add up in the journal, so it is emptied to count those of this row alone.
    plat::TheJournal().clear();
    commEntry = DefaultFaxRecipient;
    ClearPhonebookInfo(infoEntry);
    // The step is queued first because EditEntry runs the dialog modally and returns only after
    // the step has closed it.
    user_.onDialog(IDD_ENTRY, [&](plat::Wnd d) {
      if (c.paste)
        plat::user::Paste(d, c.field, c.input);
      else
        plat::user::Type(d, c.field, c.input);
      EXPECT_EQ(plat::inspect::Text(d, c.field), c.kept);
      // Cancel stores nothing, so the phonebook stays the same for the next row; EditEntry still
      // reports Ok.
      plat::user::Click(d, plat::IDCANCEL);
    });
    EXPECT_EQ(EditEntry(owner_, IDC_PHONEBOOK_LIST, u""), PhonebookStatus::Ok);
    EXPECT_EQ(plat::TheJournal().beeps.size(), c.beeps);
  }
}

}  // namespace

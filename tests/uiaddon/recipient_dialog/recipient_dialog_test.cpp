// The recipient list dialog: opening, adding, removing, the communication
// settings and closing.
#include <string>
#include <vector>

#include "dialog_support/recipient_list_state.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/window.h"
#include "recipient_dialog_fixture.h"

namespace {
using plat::inspect::Enabled;
using plat::inspect::Items;
using plat::inspect::Visible;
using Lines = std::vector<std::u16string>;
constexpr char16_t AddCaption[] = u"Lägg till mottagare i listan";

// Needs at least one recorded box. Call it afresh after each new box, since it refers to the
// newest one at the time of the call.
const plat::MessageBoxRecord& LastBox() { return plat::TheJournal().messageBoxes.back(); }
}  // namespace

// Shows how the scripts in these tests are built. A step whose last action opens a message box or
// another dialog ends there; the next item in the chain answers it, and a further step for 101
// goes on in the same dialog.
TEST_F(RecipientDialogTest, OpensEmptyWithOnlyAddEnabledAndEndsWithOkOnlyWithRecipients) {
  plat::StepUser user;
  user.onDialog(101, [](plat::Wnd d) {
        EXPECT_TRUE(Items(d, 1008).empty());
        EXPECT_TRUE(Enabled(d, 1006));
        // These buttons act on lines of the list, so an empty list leaves them disabled.
        for (int id : {1009, 1005, 1024, 1011}) EXPECT_FALSE(Enabled(d, id)) << id;
        EXPECT_TRUE(Visible(d, 1003));
        EXPECT_FALSE(Visible(d, 1025));
        EXPECT_FALSE(Visible(d, 1026));
        EXPECT_EQ(plat::inspect::Limit(d, 1004), 30);
        // With no recipient OK does not close the dialog; it raises the error that the next step
        // reads.
        plat::user::Click(d, plat::IDOK);
      })
      .answer(plat::IDOK)
      .onDialog(101, [](plat::Wnd d) {
        EXPECT_EQ(LastBox().text, u"Du har inte angett ett faxnummer.\nDet går inte att skicka faxjobbet.");
        EXPECT_EQ(LastBox().caption, u"Faxjobb");
        EXPECT_EQ(LastBox().type, plat::MB_OK | plat::MB_ICONERROR);
        AddTyped(d, u"Anna", u"123");
      })
      .onDialog(101, [](plat::Wnd d) { plat::user::Click(d, plat::IDOK); });
  EXPECT_EQ(Run(user), 1);
  ASSERT_EQ(recipientList.count, 1);
  EXPECT_STREQ(recipientList.entries[0].name, "Anna");
  EXPECT_STREQ(recipientList.entries[0].faxNumber, "123");
  // The send mode is stored as the character '0', not as the number zero.
  EXPECT_EQ(recipientList.entries[0].sendMode, '0');
  EXPECT_EQ(recipientList.entries[0].isSpeedDial, 0);
}

// The list is global and outlives the dialog. The second opening within the same test shows that
// nothing is left over from the cancelled one.
TEST_F(RecipientDialogTest, CancelEndsWithZeroAndTheNextOpeningStartsEmpty) {
  plat::StepUser user;
  user.onDialog(101, [](plat::Wnd d) { AddTyped(d, u"Anna", u"123"); })
      .onDialog(101, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  EXPECT_EQ(Run(user), 0);
  plat::StepUser again;
  again.onDialog(101, [](plat::Wnd d) {
    EXPECT_TRUE(Items(d, 1008).empty());
    plat::user::Click(d, plat::IDCANCEL);
  });
  EXPECT_EQ(Run(again), 0);
  EXPECT_EQ(recipientList.count, 0);
}

TEST_F(RecipientDialogTest, NumberFieldAndNameAreFilteredAsTyped) {
  plat::StepUser user;
  user.onDialog(101, [](plat::Wnd d) {
    plat::user::Type(d, 1001, u"A[n]na");
    // The letter is raised and the comma dropped, so 12a,3 becomes 12A3.
    plat::user::Type(d, 1004, u"12a,3");
    EXPECT_EQ(plat::inspect::Text(d, 1001), u"Anna");
    EXPECT_EQ(plat::inspect::Text(d, 1004), u"12A3");
    plat::user::Click(d, plat::IDCANCEL);
  });
  Run(user);
  // One beep for each refused character: the two brackets in the name and the comma in the number.
  // Raising the letter makes no sound.
  EXPECT_EQ(plat::TheJournal().beeps.size(), 3u);
}

// The speed-dial label and range follow the device's extended speed-dial flag.
TEST_F(RecipientDialogTest, SpeedDialModeShowsTheDevicesRangeAndNormalisesCodes) {
  // The flag decides both the label and the range. Without it label 1025 shows and 201 is out of
  // bounds; with it label 1026 shows and the same 201 is accepted.
  struct Case {
    int extended;
    int label;
    std::u16string typed;
    std::u16string line;      // empty: refused with the message
    std::u16string message;
  };
  // An accepted code is filled up to three digits and shown in quotes, so 7 gives '007'. The code
  // *1 is refused because the wildcard may only stand last after two digits or fill all three
  // places.
  const Case cases[] = {
      {0, 1025, u"7", u"Kontor <'007'>", u""},
      {0, 1025, u"201", u"", u"Det angivna kortnumret är utanför gränser."},
      {1, 1026, u"201", u"Kontor <'201'>", u""},
      {0, 1025, u"*1", u"",
       u"Ogiltigt kortnummer.\nJokertecknet (*) kan bara användas med formaten dd* och ***."},
  };
  for (const Case& c : cases) {
    // Narrows the text one character at a time, which works because the codes are plain ASCII.
    SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
    // The dialog reads these settings through the host's pointer, so the flag is set before it
    // opens.
    printer.extendedSpeedDial = c.extended;
    plat::StepUser user;
    user.onDialog(101, [&](plat::Wnd d) {
      // Something must stand in the field for the switch to empty it.
      plat::user::Type(d, 1004, u"55");
      plat::user::Click(d, 1027);
      EXPECT_EQ(plat::inspect::Text(d, 1004), u"");   // switching empties the number
      EXPECT_TRUE(Visible(d, c.label));
      EXPECT_FALSE(Visible(d, c.label == 1025 ? 1026 : 1025));
      EXPECT_FALSE(Visible(d, 1003));
      // A speed-dial code has at most three characters; an ordinary number may have 30, as checked
      // after switching back.
      EXPECT_EQ(plat::inspect::Limit(d, 1004), 3);
      AddTyped(d, u"Kontor", c.typed);
    });
    // Only a refused code opens a message box, so only those cases queue an answer.
    if (!c.message.empty()) user.answer(plat::IDOK);
    user.onDialog(101, [&](plat::Wnd d) {
      if (c.line.empty()) {
        EXPECT_TRUE(Items(d, 1008).empty());
        EXPECT_EQ(LastBox().text, c.message);
        EXPECT_EQ(LastBox().caption, AddCaption);
        EXPECT_EQ(LastBox().type, plat::MB_OK | plat::MB_ICONWARNING);
      } else {
        EXPECT_EQ(Items(d, 1008), Lines{c.line});
        EXPECT_FALSE(Enabled(d, 1005));   // no communication settings for a speed dial
        EXPECT_EQ(recipientList.entries[0].isSpeedDial, 1);
      }
      // The same control switches back to ordinary numbers, which brings back the first label and
      // the longer limit.
      plat::user::Click(d, 1027);
      EXPECT_TRUE(Visible(d, 1003));
      EXPECT_EQ(plat::inspect::Limit(d, 1004), 30);
      plat::user::Click(d, plat::IDCANCEL);
    });
    Run(user);
  }
}

// Goes through three attempts: an empty number is refused outright, a duplicate is refused on No,
// and the same duplicate is added on Yes.
TEST_F(RecipientDialogTest, AddingWarnsOfAnEmptyNumberAndAsksForDuplicates) {
  plat::StepUser user;
  user.onDialog(101, [](plat::Wnd d) { AddTyped(d, u"", u""); })
      .answer(plat::IDOK)
      .onDialog(101, [](plat::Wnd d) {
        EXPECT_EQ(LastBox().text, u"Ange ett faxnummer.");
        EXPECT_EQ(LastBox().caption, AddCaption);
        EXPECT_EQ(LastBox().type, plat::MB_OK | plat::MB_ICONWARNING);
        // After the warning the focus is in the number field, ready for the missing value.
        EXPECT_EQ(plat::GetFocus(), plat::GetDlgItem(d, 1004));
        AddTyped(d, u"  Anna  ", u"555");
        EXPECT_EQ(plat::inspect::Text(d, 1001), u"");
        EXPECT_EQ(plat::inspect::Text(d, 1004), u"");
        // A successful add empties both fields and selects the new line, which is why the buttons
        // for a single line react at once.
        EXPECT_EQ(plat::inspect::Selection(d, 1008), std::vector<int>{0});
        EXPECT_TRUE(Enabled(d, 1005));
        // The line was typed by hand and has no phonebook details to show yet.
        EXPECT_FALSE(Enabled(d, 1009));
        AddTyped(d, u"ANNA", u"555");   // same line but for the letter case
      })
      .answer(plat::IDNO)
      .onDialog(101, [](plat::Wnd d) {
        EXPECT_EQ(LastBox().text, u"Namn: ANNA\nFaxnr: 555\n\nMottagaren finns redan i listan.\n"
                                  u"Vill du fortfarande lägga till den?");
        EXPECT_EQ(LastBox().type, plat::MB_YESNO | plat::MB_ICONQUESTION);
        EXPECT_EQ(Items(d, 1008), Lines{u"Anna <555>"});
        EXPECT_EQ(plat::inspect::Text(d, 1001), u"ANNA");   // refusing keeps the typed text
        // Both fields still hold the refused text, so a click alone raises the same question
        // again.
        plat::user::Click(d, 1006);
      })
      .answer(plat::IDYES)
      .onDialog(101, [](plat::Wnd d) {
        // A confirmed duplicate becomes a line of its own, with its own letter case, and does not
        // replace the first.
        EXPECT_EQ(Items(d, 1008), (Lines{u"Anna <555>", u"ANNA <555>"}));
        EXPECT_EQ(plat::inspect::Selection(d, 1008), std::vector<int>{1});
        plat::user::Click(d, plat::IDOK);
      });
  EXPECT_EQ(Run(user), 1);
  EXPECT_EQ(recipientList.count, 2);
}

TEST_F(RecipientDialogTest, TheFiftiethRecipientDisablesAddingUntilOneIsRemoved) {
  plat::StepUser user;
  user.onDialog(101, [](plat::Wnd d) {
        // Each number must be different, or the question about duplicates would interrupt the
        // loop. The digits are 1, then the units, then the tens of i: 0 gives 100, 10 gives 101
        // and 49 gives 194. The name may be empty.
        for (int i = 0; i < 50; ++i) AddTyped(d, u"", std::u16string(u"1") + char16_t(u'0' + i % 10) +
                                                          char16_t(u'0' + i / 10));
        EXPECT_EQ(Items(d, 1008).size(), 50u);
        EXPECT_FALSE(Enabled(d, 1006));
        // Any line would do: one removal brings the count to 49 and frees the add button.
        plat::user::Select(d, 1008, {3});
        plat::user::Click(d, 1024);
      })
      .answer(plat::IDYES)
      .onDialog(101, [](plat::Wnd d) {
        EXPECT_EQ(Items(d, 1008).size(), 49u);
        EXPECT_EQ(recipientList.count, 49);
        EXPECT_TRUE(Enabled(d, 1006));
        plat::user::Click(d, plat::IDCANCEL);
      });
  Run(user);
}

// Covers both ways of removing, the button and the Delete key, and checks after each that the
// lines shown and recipientList agree.
TEST_F(RecipientDialogTest, RemovingAsksAndDeletesOnlyOnYes) {
  plat::StepUser user;
  user.onDialog(101, [](plat::Wnd d) {
        AddTyped(d, u"A", u"1");
        AddTyped(d, u"B", u"2");
        AddTyped(d, u"C", u"3");
        plat::user::Select(d, 1008, {0, 1});
        plat::user::Click(d, 1024);
      })
      .answer(plat::IDNO)
      .onDialog(101, [](plat::Wnd d) {
        EXPECT_EQ(LastBox().text, u"Vill du ta bort de markerade faxmottagarna från listan?");
        EXPECT_EQ(LastBox().caption, u"Ta bort mottagare från listan");
        EXPECT_EQ(LastBox().type, plat::MB_YESNO | plat::MB_ICONQUESTION);
        EXPECT_EQ(Items(d, 1008).size(), 3u);
        // The selection survived the No, so the key now removes the same two lines, A and B.
        plat::user::PressKey(d, 1008, plat::VK_DELETE);
      })
      .answer(plat::IDYES)
      .onDialog(101, [](plat::Wnd d) {
        EXPECT_EQ(Items(d, 1008), Lines{u"C <3>"});
        EXPECT_EQ(recipientList.count, 1);
        // The remaining recipients move up: C was third and is now in the first place.
        EXPECT_STREQ(recipientList.entries[0].name, "C");
        plat::user::Select(d, 1008, {0});
        plat::user::PressKey(d, 1008, plat::VK_DELETE);
      })
      .answer(plat::IDYES)
      .onDialog(101, [](plat::Wnd d) {
        EXPECT_TRUE(Items(d, 1008).empty());
        // Removing the last line disables the buttons again, as when the dialog was opened with an
        // empty list.
        EXPECT_FALSE(Enabled(d, 1024));
        EXPECT_FALSE(Enabled(d, 1011));
        plat::user::Click(d, plat::IDCANCEL);
      });
  Run(user);
  // One question for the button and one for each press of the key.
  EXPECT_EQ(plat::TheJournal().messageBoxes.size(), 3u);
}

// The settings come back into the entry only when the dialog ends with OK.
TEST_F(RecipientDialogTest, CommunicationSettingsAreCopiedBackOnlyOnOk) {
  // Pairs the button that closes the settings with the mode expected in the entry afterwards.
  struct Case {
    int button;
    int mode;
  };
  for (const Case c : {Case{plat::IDOK, 1}, Case{plat::IDCANCEL, 0}}) {
    plat::StepUser user;
    user.onDialog(101, [](plat::Wnd d) {
          AddTyped(d, u"Anna", u"123");
          plat::user::Click(d, 1005);
        })
        .onDialog(104, [&](plat::Wnd d) {
          EXPECT_EQ(plat::inspect::Caption(d), u"Komm. inställning - Anna <123>");
          // The same choice is made in both rounds, so only the closing button can explain the
          // different result.
          plat::user::Select(d, 402, {1});
          plat::user::Click(d, c.button);
        })
        .onDialog(101, [](plat::Wnd d) {
          EXPECT_EQ(Items(d, 1008), Lines{u"Anna <123>"});
          // The outer dialog ends with OK in both rounds; cancelling the settings does not cancel
          // the recipient list.
          plat::user::Click(d, plat::IDOK);
        });
    EXPECT_EQ(Run(user), 1);
    EXPECT_EQ(recipientList.entries[0].commMode, c.mode);
  }
}

// The rule is kept in two places, by the disabled button and by the command itself, and both are
// tested.
TEST_F(RecipientDialogTest, CommunicationSettingsNeedExactlyOneSelectedLine) {
  plat::StepUser user;
  user.onDialog(101, [](plat::Wnd d) {
        AddTyped(d, u"A", u"1");
        AddTyped(d, u"B", u"2");
        plat::user::Select(d, 1008, {0, 1});
        EXPECT_FALSE(Enabled(d, 1005));
        // The button is disabled then: the command is sent to reach the refusal.
        plat::SendMessage(d, plat::WM_COMMAND, plat::MakeWParam(1005, plat::BN_CLICKED), 0);
      })
      .answer(plat::IDOK)
      .onDialog(101, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  Run(user);
  EXPECT_EQ(LastBox().caption, u"Kommunikationsinställning");
  EXPECT_EQ(LastBox().type, plat::MB_OK | plat::MB_ICONERROR);
  // Only the recipient dialog was opened, so the refusal came before the settings dialog.
  EXPECT_EQ(plat::TheJournal().dialogsOpened, std::vector<int>{101});
}

TEST_F(RecipientDialogTest, HelpOpensContext15500AndClosesWithTheDialog) {
  plat::StepUser user;
  user.onDialog(101, [](plat::Wnd d) {
    plat::user::Click(d, 1017);
    plat::user::Click(d, plat::IDCANCEL);
  });
  Run(user);
  const auto& help = plat::TheJournal().help;
  // One record for the click and one for the closing, in that order.
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].command, plat::HELP_CONTEXT);
  EXPECT_EQ(help[0].data, 15500u);
  EXPECT_EQ(help[1].command, plat::HELP_QUIT);
}

TEST_F(RecipientDialogTest, AddingToThePhonebookRefusesASingleSpeedDial) {
  plat::StepUser user;
  user.onDialog(101, [](plat::Wnd d) {
        plat::user::Click(d, 1027);
        AddTyped(d, u"Kontor", u"5");
        // The button is enabled for a speed dial as well, so the refusal comes only after the
        // click.
        EXPECT_TRUE(Enabled(d, 1011));
        plat::user::Click(d, 1011);
      })
      .answer(plat::IDOK)
      .onDialog(101, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  Run(user);
  EXPECT_EQ(LastBox().text, u"Det gick inte att lägga till kortnumret i faxboken.");
  EXPECT_EQ(LastBox().caption, u"Lägg till i faxbok");
  EXPECT_EQ(LastBox().type, plat::MB_OK | plat::MB_ICONERROR);
}

// The same button is clicked twice on the same line. The first click stores the recipient, and
// because of that the second finds the name and asks.
TEST_F(RecipientDialogTest, AddingToThePhonebookStoresAsksForKnownNamesAndLinksTheDetails) {
  plat::StepUser user;
  user.onDialog(101, [](plat::Wnd d) {
        AddTyped(d, u"Anna", u"555");
        EXPECT_FALSE(Enabled(d, 1009));
        plat::user::Click(d, 1011);
        EXPECT_TRUE(Enabled(d, 1009));   // the line now has phonebook details
        // The first click went through without a question; the only box in this test belongs to
        // the second.
        EXPECT_TRUE(Items(d, 1023).empty());
        plat::user::Click(d, 1011);
      })
      .answer(plat::IDNO)
      .onDialog(101, [](plat::Wnd d) {
        EXPECT_EQ(LastBox().text, u"Namn: Anna\nFaxnr: 555\n\nMottagarnamnet finns redan i den aktuella faxboken.\n"
                                  u"Vill du ändra det?");
        EXPECT_EQ(LastBox().type, plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION);
        // Answering No leaves the link from the first click in place, so a double click still
        // opens the details in dialog 103.
        plat::user::DoubleClick(d, 1008, 0);
      })
      .onDialog(103, [](plat::Wnd d) {
        EXPECT_EQ(plat::inspect::Text(d, 301), u"Anna");
        plat::user::Click(d, plat::IDCANCEL);
      })
      .onDialog(101, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  Run(user);
  // Neither the first store nor opening the details raised a box.
  EXPECT_EQ(plat::TheJournal().messageBoxes.size(), 1u);
}

// The lookup hands the list over and takes it back only on OK.
TEST_F(RecipientDialogTest, PhonebookLookupShowsTheListAndKeepsItOnCancel) {
  plat::StepUser user;
  // The recipient is typed by hand, so its appearing in the lookup shows that the list was handed
  // over and not read from the phonebook.
  user.onDialog(101, [](plat::Wnd d) {
        AddTyped(d, u"Anna", u"555");
        plat::user::Click(d, 1010);
      })
      .onDialog(600, [](plat::Wnd d) {
        EXPECT_EQ(Items(d, 605), Lines{u"Anna <555>"});
        plat::user::Click(d, plat::IDCANCEL);
      })
      .onDialog(101, [](plat::Wnd d) {
        EXPECT_EQ(Items(d, 1008), Lines{u"Anna <555>"});
        // Only the placeholder is ruled out; the text that takes its place is not checked.
        EXPECT_NE(plat::inspect::Text(d, 1016), u"--Inget--");
        EXPECT_TRUE(Enabled(d, 1011));
        plat::user::Click(d, plat::IDOK);
      });
  // Cancelling the lookup leaves the recipient dialog usable, and its own OK still returns the one
  // recipient.
  EXPECT_EQ(Run(user), 1);
  EXPECT_EQ(recipientList.count, 1);
}

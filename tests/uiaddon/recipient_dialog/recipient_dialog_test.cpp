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
#include "resources/plovui_ids.h"

namespace {
using plat::inspect::Enabled;
using plat::inspect::Items;
using plat::inspect::Visible;
using Lines = std::vector<std::u16string>;
constexpr char16_t AddCaption[] = u"Lägg till mottagare i listan";

// The journal must hold at least one box, so steps call this only after a box has been answered.
const plat::MessageBoxRecord& LastBox() { return plat::TheJournal().messageBoxes.back(); }
}  // namespace

// Steps are used up in order: a click that raises a box is met by the answer after it, and the
// next onDialog step goes on in the same dialog. Here the first OK is refused, so the dialog must
// still be open for Anna to be added.
TEST_F(RecipientDialogTest, OpensEmptyWithOnlyAddEnabledAndEndsWithOkOnlyWithRecipients) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  EXPECT_TRUE(Items(d, IDC_RECIPIENT_LIST).empty());
                  EXPECT_TRUE(Enabled(d, IDC_ADD_RECIPIENT));
                  // These commands work on a line of the list, so an empty list leaves them
                  // disabled.
                  for (int id : {IDC_RECIPIENT_INFO, IDC_COMM_SETTINGS, IDC_REMOVE_FROM_LIST, IDC_STORE_IN_PHONEBOOK})
                    EXPECT_FALSE(Enabled(d, id)) << id;
                  EXPECT_TRUE(Visible(d, IDC_NUMBER_LABEL));
                  EXPECT_FALSE(Visible(d, IDC_SPEED_DIAL_200_LABEL));
                  EXPECT_FALSE(Visible(d, IDC_SPEED_DIAL_999_LABEL));
                  EXPECT_EQ(plat::inspect::Limit(d, IDC_NUMBER), 30);
                  // OK with an empty list must raise the error and not end the dialog.
                  plat::user::Click(d, plat::IDOK);
                })
      .answer(plat::IDOK)
      .onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  EXPECT_EQ(LastBox().text, u"Du har inte angett ett faxnummer.\nDet går inte att skicka faxjobbet.");
                  EXPECT_EQ(LastBox().caption, u"Faxjobb");
                  EXPECT_EQ(LastBox().type, plat::MB_OK | plat::MB_ICONERROR);
                  AddTyped(d, u"Anna", u"123");
                })
      .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) { plat::user::Click(d, plat::IDOK); });
  EXPECT_EQ(Run(user), 1);
  // The check stops the test when there is no recipient, before entries[0] is read.
  ASSERT_EQ(recipientList.count, 1);
  EXPECT_STREQ(recipientList.entries[0].name, "Anna");
  EXPECT_STREQ(recipientList.entries[0].faxNumber, "123");
  // The send mode is the character '0', not the number zero, while the speed-dial flag below is a
  // plain number.
  EXPECT_EQ(recipientList.entries[0].sendMode, '0');
  EXPECT_EQ(recipientList.entries[0].isSpeedDial, 0);
}

TEST_F(RecipientDialogTest, CancelEndsWithZeroAndTheNextOpeningStartsEmpty) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS, [](plat::Wnd d) { AddTyped(d, u"Anna", u"123"); })
      .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  EXPECT_EQ(Run(user), 0);
  // A second run needs a script of its own. The list is a global that outlives the dialog, so only
  // a new opening shows that the cancelled Anna was dropped.
  plat::StepUser again;
  again.onDialog(IDD_RECIPIENTS, [](plat::Wnd d) {
    EXPECT_TRUE(Items(d, IDC_RECIPIENT_LIST).empty());
    plat::user::Click(d, plat::IDCANCEL);
  });
  EXPECT_EQ(Run(again), 0);
  EXPECT_EQ(recipientList.count, 0);
}

// Characters are dropped as they are typed, each with a beep, and letters in the number are raised
// to capitals.
TEST_F(RecipientDialogTest, NumberFieldAndNameAreFilteredAsTyped) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS, [](plat::Wnd d) {
    plat::user::Type(d, IDC_RECIPIENT_NAME, u"A[n]na");
    plat::user::Type(d, IDC_NUMBER, u"12a,3");
    EXPECT_EQ(plat::inspect::Text(d, IDC_RECIPIENT_NAME), u"Anna");
    EXPECT_EQ(plat::inspect::Text(d, IDC_NUMBER), u"12A3");
    plat::user::Click(d, plat::IDCANCEL);
  });
  Run(user);
  // Two beeps for the brackets in the name and one for the comma in the number. Raising a to A is
  // not an error and makes no sound.
  EXPECT_EQ(plat::TheJournal().beeps.size(), 3u);
}

// The speed-dial label and range follow the device's extended speed-dial flag.
TEST_F(RecipientDialogTest, SpeedDialModeShowsTheDevicesRangeAndNormalisesCodes) {
  struct Case {
    int extended;
    int label;
    std::u16string typed;
    std::u16string line;  // empty: refused with the message
    std::u16string message;
  };
  // The same code 201 is refused without the extended flag and accepted with it. The 7 is padded
  // to three digits, and *1 fails because the asterisk stands in a place that neither format in
  // the message allows.
  const Case cases[] = {
      {0, IDC_SPEED_DIAL_200_LABEL, u"7", u"Kontor <'007'>", u""},
      {0, IDC_SPEED_DIAL_200_LABEL, u"201", u"", u"Det angivna kortnumret är utanför gränser."},
      {1, IDC_SPEED_DIAL_999_LABEL, u"201", u"Kontor <'201'>", u""},
      {0, IDC_SPEED_DIAL_200_LABEL, u"*1", u"",
       u"Ogiltigt kortnummer.\nJokertecknet (*) kan bara användas med formaten dd* och ***."},
  };
  for (const Case& c : cases) {
    // Copies each UTF-16 unit to a char, which is enough because the typed codes are plain ASCII.
    SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
    // This is the record that hostPrinterSettings points to, so it must be set before the dialog
    // opens.
    printer.extendedSpeedDial = c.extended;
    plat::StepUser user;
    user.onDialog(IDD_RECIPIENTS, [&](plat::Wnd d) {
      // A number is typed first, as otherwise the empty field after the switch would prove
      // nothing.
      plat::user::Type(d, IDC_NUMBER, u"55");
      plat::user::Click(d, IDC_SPEED_DIAL);
      EXPECT_EQ(plat::inspect::Text(d, IDC_NUMBER), u"");  // switching empties the number
      EXPECT_TRUE(Visible(d, c.label));
      // Just one of the three labels may show at a time; this picks the other speed-dial label
      // from the one expected.
      EXPECT_FALSE(
          Visible(d, c.label == IDC_SPEED_DIAL_200_LABEL ? IDC_SPEED_DIAL_999_LABEL : IDC_SPEED_DIAL_200_LABEL));
      EXPECT_FALSE(Visible(d, IDC_NUMBER_LABEL));
      // A speed-dial code has three places, against 30 for a fax number.
      EXPECT_EQ(plat::inspect::Limit(d, IDC_NUMBER), 3);
      AddTyped(d, u"Kontor", c.typed);
    });
    // The answer is queued only for the refused rows. In an accepted row no box opens, and the
    // script would have an answer with nothing to meet it.
    if (!c.message.empty()) user.answer(plat::IDOK);
    user.onDialog(IDD_RECIPIENTS, [&](plat::Wnd d) {
      if (c.line.empty()) {
        EXPECT_TRUE(Items(d, IDC_RECIPIENT_LIST).empty());
        EXPECT_EQ(LastBox().text, c.message);
        EXPECT_EQ(LastBox().caption, AddCaption);
        EXPECT_EQ(LastBox().type, plat::MB_OK | plat::MB_ICONWARNING);
      } else {
        EXPECT_EQ(Items(d, IDC_RECIPIENT_LIST), Lines{c.line});
        EXPECT_FALSE(Enabled(d, IDC_COMM_SETTINGS));  // no communication settings for a speed dial
        EXPECT_EQ(recipientList.entries[0].isSpeedDial, 1);
      }
      // Switching back must bring back both the label and the length limit of an ordinary number.
      plat::user::Click(d, IDC_SPEED_DIAL);
      EXPECT_TRUE(Visible(d, IDC_NUMBER_LABEL));
      EXPECT_EQ(plat::inspect::Limit(d, IDC_NUMBER), 30);
      plat::user::Click(d, plat::IDCANCEL);
    });
    Run(user);
  }
}

// Goes through an empty number, a new recipient, a duplicate declined and the same duplicate
// accepted, all in one opening of the dialog, so each step builds on the state left by the one
// before.
TEST_F(RecipientDialogTest, AddingWarnsOfAnEmptyNumberAndAsksForDuplicates) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS, [](plat::Wnd d) { AddTyped(d, u"", u""); })
      .answer(plat::IDOK)
      .onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  EXPECT_EQ(LastBox().text, u"Ange ett faxnummer.");
                  EXPECT_EQ(LastBox().caption, AddCaption);
                  EXPECT_EQ(LastBox().type, plat::MB_OK | plat::MB_ICONWARNING);
                  // After the warning the focus is in the number field, ready for the missing
                  // value.
                  EXPECT_EQ(plat::GetFocus(), plat::GetDlgItem(d, IDC_NUMBER));
                  // The blanks around the name are dropped. A successful add empties both fields
                  // and selects the new line, which in turn enables the communication settings;
                  // the recipient information stays disabled because the line has no phonebook
                  // details.
                  AddTyped(d, u"  Anna  ", u"555");
                  EXPECT_EQ(plat::inspect::Text(d, IDC_RECIPIENT_NAME), u"");
                  EXPECT_EQ(plat::inspect::Text(d, IDC_NUMBER), u"");
                  EXPECT_EQ(plat::inspect::Selection(d, IDC_RECIPIENT_LIST), std::vector<int>{0});
                  EXPECT_TRUE(Enabled(d, IDC_COMM_SETTINGS));
                  EXPECT_FALSE(Enabled(d, IDC_RECIPIENT_INFO));
                  AddTyped(d, u"ANNA", u"555");  // same line but for the letter case
                })
      .answer(plat::IDNO)
      .onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  EXPECT_EQ(LastBox().text,
                            u"Namn: ANNA\nFaxnr: 555\n\nMottagaren finns redan i listan.\n"
                            u"Vill du fortfarande lägga till den?");
                  EXPECT_EQ(LastBox().type, plat::MB_YESNO | plat::MB_ICONQUESTION);
                  // No leaves the list as it was.
                  EXPECT_EQ(Items(d, IDC_RECIPIENT_LIST), Lines{u"Anna <555>"});
                  EXPECT_EQ(plat::inspect::Text(d, IDC_RECIPIENT_NAME), u"ANNA");  // refusing keeps the typed text
                  // The typed text is still in the fields, so a second click alone repeats the
                  // question.
                  plat::user::Click(d, IDC_ADD_RECIPIENT);
                })
      .answer(plat::IDYES)
      .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) {
        // Yes adds the duplicate with the letter case that was typed, and the selection moves on
        // to it.
        EXPECT_EQ(Items(d, IDC_RECIPIENT_LIST), (Lines{u"Anna <555>", u"ANNA <555>"}));
        EXPECT_EQ(plat::inspect::Selection(d, IDC_RECIPIENT_LIST), std::vector<int>{1});
        plat::user::Click(d, plat::IDOK);
      });
  EXPECT_EQ(Run(user), 1);
  EXPECT_EQ(recipientList.count, 2);
}

TEST_F(RecipientDialogTest, TheFiftiethRecipientDisablesAddingUntilOneIsRemoved) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  // Builds 50 different numbers, as a repeated one would raise the duplicate
                  // question. For i = 12 the digits are 1, 2 and 1, giving 121; for i = 21 they
                  // are 1, 1 and 2, giving 112.
                  for (int i = 0; i < 50; ++i)
                    AddTyped(d, u"", std::u16string(u"1") + char16_t(u'0' + i % 10) + char16_t(u'0' + i / 10));
                  EXPECT_EQ(Items(d, IDC_RECIPIENT_LIST).size(), 50u);
                  // With the list full the button is disabled, so a further recipient is kept out
                  // without a message.
                  EXPECT_FALSE(Enabled(d, IDC_ADD_RECIPIENT));
                  plat::user::Select(d, IDC_RECIPIENT_LIST, {3});
                  plat::user::Click(d, IDC_REMOVE_FROM_LIST);
                })
      .answer(plat::IDYES)
      .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) {
        EXPECT_EQ(Items(d, IDC_RECIPIENT_LIST).size(), 49u);
        // The dialog's list and the recipient records must shrink together.
        EXPECT_EQ(recipientList.count, 49);
        EXPECT_TRUE(Enabled(d, IDC_ADD_RECIPIENT));
        plat::user::Click(d, plat::IDCANCEL);
      });
  Run(user);
}

TEST_F(RecipientDialogTest, RemovingAsksAndDeletesOnlyOnYes) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  AddTyped(d, u"A", u"1");
                  AddTyped(d, u"B", u"2");
                  AddTyped(d, u"C", u"3");
                  // Two of the three lines are selected, so the test can tell removing the
                  // selection from removing one line or everything.
                  plat::user::Select(d, IDC_RECIPIENT_LIST, {0, 1});
                  plat::user::Click(d, IDC_REMOVE_FROM_LIST);
                })
      .answer(plat::IDNO)
      .onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  EXPECT_EQ(LastBox().text, u"Vill du ta bort de markerade faxmottagarna från listan?");
                  EXPECT_EQ(LastBox().caption, u"Ta bort mottagare från listan");
                  EXPECT_EQ(LastBox().type, plat::MB_YESNO | plat::MB_ICONQUESTION);
                  EXPECT_EQ(Items(d, IDC_RECIPIENT_LIST).size(), 3u);
                  // The Delete key asks the same question as the button. No new selection is made,
                  // so A and B must still be selected after the No.
                  plat::user::PressKey(d, IDC_RECIPIENT_LIST, plat::VK_DELETE);
                })
      .answer(plat::IDYES)
      .onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  // C was the third record and must now be the first: the remaining records move
                  // up along with the lines.
                  EXPECT_EQ(Items(d, IDC_RECIPIENT_LIST), Lines{u"C <3>"});
                  EXPECT_EQ(recipientList.count, 1);
                  EXPECT_STREQ(recipientList.entries[0].name, "C");
                  plat::user::Select(d, IDC_RECIPIENT_LIST, {0});
                  plat::user::PressKey(d, IDC_RECIPIENT_LIST, plat::VK_DELETE);
                })
      .answer(plat::IDYES)
      .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) {
        // With the last line gone, the commands that need a line are disabled again.
        EXPECT_TRUE(Items(d, IDC_RECIPIENT_LIST).empty());
        EXPECT_FALSE(Enabled(d, IDC_REMOVE_FROM_LIST));
        EXPECT_FALSE(Enabled(d, IDC_STORE_IN_PHONEBOOK));
        plat::user::Click(d, plat::IDCANCEL);
      });
  Run(user);
  // One question from the button and one from each press of the Delete key.
  EXPECT_EQ(plat::TheJournal().messageBoxes.size(), 3u);
}

// The settings come back into the entry only when the dialog ends with OK.
TEST_F(RecipientDialogTest, CommunicationSettingsAreCopiedBackOnlyOnOk) {
  struct Case {
    int button;
    int mode;
  };
  // Both cases pick the same mode; only the button that ends the settings dialog differs. If the
  // settings were edited directly in the entry, the Cancel case would end with mode 1 instead of
  // 0.
  for (const Case c : {Case{plat::IDOK, 1}, Case{plat::IDCANCEL, 0}}) {
    plat::StepUser user;
    user.onDialog(IDD_RECIPIENTS,
                  [](plat::Wnd d) {
                    AddTyped(d, u"Anna", u"123");
                    plat::user::Click(d, IDC_COMM_SETTINGS);
                  })
        .onDialog(IDD_COMM_SETTINGS,
                  [&](plat::Wnd d) {
                    EXPECT_EQ(plat::inspect::Caption(d), u"Komm. inställning - Anna <123>");
                    // The row's index in the list is the value expected in the entry: row 1 gives
                    // mode 1.
                    plat::user::Select(d, IDC_MODE_LIST, {1});
                    plat::user::Click(d, c.button);
                  })
        .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) {
          EXPECT_EQ(Items(d, IDC_RECIPIENT_LIST), Lines{u"Anna <123>"});
          plat::user::Click(d, plat::IDOK);
        });
    // The recipient dialog itself is ended with OK in both cases, so its result is 1 even when the
    // settings were cancelled.
    EXPECT_EQ(Run(user), 1);
    EXPECT_EQ(recipientList.entries[0].commMode, c.mode);
  }
}

TEST_F(RecipientDialogTest, CommunicationSettingsNeedExactlyOneSelectedLine) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  AddTyped(d, u"A", u"1");
                  AddTyped(d, u"B", u"2");
                  // Each recipient has its own settings, so two selected lines leave no single one
                  // to show.
                  plat::user::Select(d, IDC_RECIPIENT_LIST, {0, 1});
                  EXPECT_FALSE(Enabled(d, IDC_COMM_SETTINGS));
                  // The button is disabled then: the command is sent to reach the refusal.
                  plat::SendMessage(d, plat::WM_COMMAND, plat::MakeWParam(IDC_COMM_SETTINGS, plat::BN_CLICKED), 0);
                })
      .answer(plat::IDOK)
      .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  Run(user);
  EXPECT_EQ(LastBox().caption, u"Kommunikationsinställning");
  EXPECT_EQ(LastBox().type, plat::MB_OK | plat::MB_ICONERROR);
  // Only the recipient dialog was opened: the refusal came before the settings dialog.
  EXPECT_EQ(plat::TheJournal().dialogsOpened, std::vector<int>{IDD_RECIPIENTS});
}

// Two help calls are expected, in this order: the page asked for by the button, then the quit sent
// when the dialog closes, although the script asks for no such thing.
TEST_F(RecipientDialogTest, HelpOpensContext15500AndClosesWithTheDialog) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS, [](plat::Wnd d) {
    plat::user::Click(d, IDC_RECIPIENT_HELP);
    plat::user::Click(d, plat::IDCANCEL);
  });
  Run(user);
  const auto& help = plat::TheJournal().help;
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].command, plat::HELP_CONTEXT);
  EXPECT_EQ(help[0].data, 15500u);
  EXPECT_EQ(help[1].command, plat::HELP_QUIT);
}

// The button is enabled for a speed dial too, so the refusal comes on the click, as a message.
TEST_F(RecipientDialogTest, AddingToThePhonebookRefusesASingleSpeedDial) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  plat::user::Click(d, IDC_SPEED_DIAL);
                  AddTyped(d, u"Kontor", u"5");
                  EXPECT_TRUE(Enabled(d, IDC_STORE_IN_PHONEBOOK));
                  plat::user::Click(d, IDC_STORE_IN_PHONEBOOK);
                })
      .answer(plat::IDOK)
      .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  Run(user);
  EXPECT_EQ(LastBox().text, u"Det gick inte att lägga till kortnumret i faxboken.");
  EXPECT_EQ(LastBox().caption, u"Lägg till i faxbok");
  EXPECT_EQ(LastBox().type, plat::MB_OK | plat::MB_ICONERROR);
}

// Storing the same line twice covers both outcomes: the first time the name is new and nothing is
// asked, the second time it is known and the user must choose. No, as answered here, leaves the
// dialog open for the next step.
TEST_F(RecipientDialogTest, AddingToThePhonebookStoresAsksForKnownNamesAndLinksTheDetails) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  AddTyped(d, u"Anna", u"555");
                  EXPECT_FALSE(Enabled(d, IDC_RECIPIENT_INFO));
                  plat::user::Click(d, IDC_STORE_IN_PHONEBOOK);
                  EXPECT_TRUE(Enabled(d, IDC_RECIPIENT_INFO));  // the line now has phonebook details
                  // The scratch list must be left empty when the storing is done.
                  EXPECT_TRUE(Items(d, IDC_SCRATCH_LIST).empty());
                  // Anna is in the phonebook since the first click, so this one raises the
                  // question answered by the next step.
                  plat::user::Click(d, IDC_STORE_IN_PHONEBOOK);
                })
      .answer(plat::IDNO)
      .onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  EXPECT_EQ(LastBox().text,
                            u"Namn: Anna\nFaxnr: 555\n\nMottagarnamnet finns redan i den aktuella faxboken.\n"
                            u"Vill du ändra det?");
                  EXPECT_EQ(LastBox().type, plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION);
                  // Double-clicking a line with phonebook details opens its entry, filled in with
                  // the stored name.
                  plat::user::DoubleClick(d, IDC_RECIPIENT_LIST, 0);
                })
      .onDialog(IDD_ENTRY,
                [](plat::Wnd d) {
                  EXPECT_EQ(plat::inspect::Text(d, IDC_ENTRY_NAME), u"Anna");
                  plat::user::Click(d, plat::IDCANCEL);
                })
      .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  Run(user);
  // A single box in the whole run shows that the first storing asked nothing.
  EXPECT_EQ(plat::TheJournal().messageBoxes.size(), 1u);
}

// The lookup hands the list over and takes it back only on OK.
TEST_F(RecipientDialogTest, PhonebookLookupShowsTheListAndKeepsItOnCancel) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  AddTyped(d, u"Anna", u"555");
                  plat::user::Click(d, IDC_PHONEBOOK);
                })
      .onDialog(IDD_PHONEBOOK_SELECTION,
                [](plat::Wnd d) {
                  // The selection dialog starts out with the recipients already in the list, so
                  // the user adds to them and does not begin anew.
                  EXPECT_EQ(Items(d, IDC_SELECTED_LIST), Lines{u"Anna <555>"});
                  plat::user::Click(d, plat::IDCANCEL);
                })
      .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) {
        // Cancel must neither lose the line nor add it a second time.
        EXPECT_EQ(Items(d, IDC_RECIPIENT_LIST), Lines{u"Anna <555>"});
        EXPECT_NE(plat::inspect::Text(d, IDC_CURRENT_PHONEBOOK), u"--Inget--");
        EXPECT_TRUE(Enabled(d, IDC_STORE_IN_PHONEBOOK));
        plat::user::Click(d, plat::IDOK);
      });
  EXPECT_EQ(Run(user), 1);
  // The records agree with the one line shown, after the trip through the other dialog.
  EXPECT_EQ(recipientList.count, 1);
}

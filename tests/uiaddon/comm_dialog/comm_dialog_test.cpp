/*
 * Drives the communication settings dialog with a scripted user: a handler given to user.onDialog
 * acts on the open dialog and has to close it, as the modal call in Run and Edit returns only
 * then. Dialog and tests share the global commEntry, which is filled before the dialog opens and
 * read while it is up or afterwards. The modes on offer depend on the owner window and on the
 * settings last given to PrepareRecipientModeList. Message boxes, beeps and help calls are checked
 * from the journal.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "comm_dialog/comm_dialog.h"
#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "support/fax_recipient.h"
#include "support/test_program.h"
#include "support/user_scope.h"

namespace {

constexpr int CommDialog = IDD_COMM_SETTINGS;
constexpr int RecipientOwner = 950;  // holds list 1008, as the recipient dialog does
constexpr int PhonebookOwner = 951;

// Returning 0 leaves every message to the default handling of dialogs.
plat::LResult OwnerProc(plat::Wnd, unsigned, plat::WParam, plat::LParam) { return 0; }

// A modeless owner window built from one of the templates above.
class OwnerWindow {
 public:
  // A window that cannot be created is recorded as a failure, but construction goes on with NoWnd.
  explicit OwnerWindow(int templateId)
      : wnd_(plat::CreateDialogParam(TestProgram(), templateId, plat::NoWnd, OwnerProc, 0)) {
    EXPECT_NE(wnd_, plat::NoWnd);
    plat::ShowWindow(wnd_, plat::SW_SHOW);
  }
  ~OwnerWindow() { plat::DestroyWindow(wnd_); }
  plat::Wnd wnd() const { return wnd_; }

 private:
  plat::Wnd wnd_;
};

class CommSettings : public ::testing::Test {
 protected:
  // Attaches the add-on with the test program as its module, since that is where the dialog
  // templates are compiled in.
  CommSettings() { DllInitialize(TestProgram(), ProcessAttach, nullptr); }
  // Runs the dialog on commEntry as the recipient dialog does: the entry is
  // copied in, and back only when the dialog ends with 1.
  plat::LResult Edit(FaxRecipient& entry, plat::Wnd owner) {
    commEntry = entry;
    const plat::LResult result = plat::DialogBoxParam(moduleInstance, CommDialog, owner, CommDlgProc, 0);
    if (result == 1) entry = commEntry;
    return result;
  }
  // Works on commEntry directly and copies nothing back, so after Cancel too a test sees what the
  // dialog changed in it.
  plat::LResult Run(plat::Wnd owner = plat::NoWnd) {
    return plat::DialogBoxParam(moduleInstance, CommDialog, owner, CommDlgProc, 0);
  }
  // A relay entry with a valid station, so that the dialog opens with the relay group shown.
  static FaxRecipient Relay() {
    FaxRecipient entry = MakeRecipient("Anna", "123");
    entry.sendMode = SendModeRelay;
    std::strcpy(entry.relayStationId, "5");
    return entry;
  }
  static std::string Codes() {
    // The codes lie back to back, three bytes each and without terminators, so the count alone
    // sets the length: 007 and 0#3 read as "0070#3".
    return std::string(commEntry.destinations, static_cast<std::size_t>(3 * commEntry.destinationCount));
  }
  const std::vector<plat::MessageBoxRecord>& boxes() const { return plat::TheJournal().messageBoxes; }

  // Declared before scope, which keeps a reference to it: members are destroyed in reverse order,
  // so the scope's closing checks still find the user alive.
  plat::StepUser user;
  UserScope scope{user};
};

// The text goes in as typed input and so passes the field's filter; a character refused there is
// gone before Add is clicked.
void AddTyped(plat::Wnd d, std::u16string_view typed) {
  plat::user::Type(d, IDC_DESTINATION, typed);
  plat::user::Click(d, IDC_ADD_DESTINATION);
}

TEST_F(CommSettings, CaptionAndModesFollowTheOwner) {
  struct Case {
    int ownerTemplate;
    bool speedDial;
    std::int32_t g4Offered;
    std::u16string caption;
    std::vector<std::u16string> modes;
  };
  // With the recipient dialog as owner the caption names the entry, a speed-dial number in
  // apostrophes, and G4 is listed only when the device offers it. With the phonebook as owner the
  // caption is fixed and G4 is listed even though g4Offered is 0.
  const Case cases[] = {
      {RecipientOwner, false, 0, u"Komm. inställning - Anna <123>", {u"G3 auto", u"F4800"}},
      {RecipientOwner, true, 1, u"Komm. inställning - Anna <'123'>", {u"G3 auto", u"F4800", u"G4 auto"}},
      {PhonebookOwner, false, 0, u"Kommunikationsinställning", {u"G3 auto", u"F4800", u"G4 auto"}},
  };
  for (const Case& c : cases) {
    OwnerWindow owner(c.ownerTemplate);
    HostPrinterSettings settings{};
    settings.g4Offered = c.g4Offered;
    // Has to come before the dialog opens, since this call is what brings g4Offered to the mode
    // list.
    PrepareRecipientModeList(settings);
    commEntry = MakeRecipient("Anna", "123", c.speedDial);
    user.onDialog(CommDialog, [&](plat::Wnd d) {
      EXPECT_EQ(plat::inspect::Caption(d), c.caption);
      EXPECT_EQ(plat::inspect::Items(d, IDC_MODE_LIST), c.modes);
      plat::user::Click(d, plat::IDCANCEL);
    });
    // Cancel ends the dialog with 2, OK with 1.
    EXPECT_EQ(Run(owner.wnd()), 2);
  }
}

// The entry asks for a mode the list does not have here, so the dialog shows item 0 instead.
// Merely looking must not alter the entry: after Cancel it still holds G4, and only OK writes the
// G3 that was shown.
TEST_F(CommSettings, G4WithoutG4OnTheDeviceShowsG3AndOnlyOkStoresIt) {
  OwnerWindow owner(RecipientOwner);
  PrepareRecipientModeList(HostPrinterSettings{});
  for (const int button : {plat::IDOK, plat::IDCANCEL}) {
    FaxRecipient entry = MakeRecipient("Anna", "123");
    entry.commMode = CommModeG4Auto;
    user.onDialog(CommDialog, [&](plat::Wnd d) {
      EXPECT_EQ(plat::inspect::Selection(d, IDC_MODE_LIST), std::vector<int>{0});
      EXPECT_EQ(plat::inspect::Text(d, IDC_MODE_LIST), u"G3 auto");
      plat::user::Click(d, button);
    });
    Edit(entry, owner.wnd());
    EXPECT_EQ(entry.commMode, button == plat::IDOK ? CommModeG3Auto : CommModeG4Auto);
  }
}

TEST_F(CommSettings, ChosenModeAndFilteredFieldsAreStored) {
  OwnerWindow owner(PhonebookOwner);
  FaxRecipient entry = MakeRecipient("Anna", "123");
  user.onDialog(CommDialog, [](plat::Wnd d) {
    // Index 2 is G4 auto only because the phonebook owner lists all three modes.
    plat::user::Select(d, IDC_MODE_LIST, {2});
    // The F-code takes digits only and loses "a" and "#"; its password also takes "*" and "#" and
    // loses just "b". Three refused characters make the three beeps counted at the end.
    plat::user::Type(d, IDC_FCODE, u"12a3#");
    plat::user::Type(d, IDC_FCODE_PASSWORD, u"4*b#5");
    EXPECT_EQ(plat::inspect::Text(d, IDC_FCODE), u"123");
    plat::user::Click(d, plat::IDOK);
  });
  EXPECT_EQ(Edit(entry, owner.wnd()), 1);
  EXPECT_EQ(entry.commMode, CommModeG4Auto);
  EXPECT_STREQ(entry.fCode, "123");
  EXPECT_STREQ(entry.fCodePassword, "4*#5");
  EXPECT_EQ(plat::TheJournal().beeps.size(), 3u);
}

TEST_F(CommSettings, RelayAndSecureExcludeEachOtherAndSwapTheGroups) {
  const int secureGroup[] = {IDC_MAILBOX_ID_LABEL, IDC_MAILBOX_ID, IDC_MAILBOX_PASSWORD_LABEL, IDC_MAILBOX_PASSWORD};
  const int relayGroup[] = {IDC_RELAY_STATION_LABEL,
                            IDC_RELAY_STATION,
                            IDC_PRINT_AT_RELAY,
                            IDC_DESTINATION,
                            IDC_DESTINATION_LIST_LABEL,
                            IDC_DESTINATION_LIST,
                            IDC_ADD_DESTINATION,
                            IDC_REMOVE_DESTINATION,
                            IDC_GROUP_SEND,
                            IDC_SINGLE_DESTINATION_LABEL};
  auto expectGroups = [&](plat::Wnd d, bool secure, bool relay) {
    EXPECT_EQ(plat::inspect::Checked(d, IDC_SECURE), secure);
    EXPECT_EQ(plat::inspect::Checked(d, IDC_RELAY), relay);
    for (int id : secureGroup) EXPECT_EQ(plat::inspect::Visible(d, id), secure) << id;
    for (int id : relayGroup) EXPECT_EQ(plat::inspect::Visible(d, id), relay) << id;
    // This label shows only while group sending is ticked, which this test never does.
    EXPECT_FALSE(plat::inspect::Visible(d, IDC_GROUP_DESTINATION_LABEL));
  };
  commEntry = Relay();
  // Set although the entry is in relay mode, so that the swap can be seen to bring up the stored
  // value and not an empty field.
  std::strcpy(commEntry.mailboxId, "7");
  user.onDialog(CommDialog, [&](plat::Wnd d) {
    expectGroups(d, false, true);
    EXPECT_EQ(plat::inspect::Text(d, IDC_RELAY_STATION), u"5");
    // One click ticks this box, clears the other and changes sendMode at once, without waiting for
    // OK. Clicking a ticked box again, as done last with the relay box, leaves neither ticked and
    // the mode normal.
    plat::user::Click(d, IDC_SECURE);
    expectGroups(d, true, false);
    EXPECT_EQ(commEntry.sendMode, SendModeSecure);
    EXPECT_EQ(plat::inspect::Text(d, IDC_MAILBOX_ID), u"7");
    plat::user::Click(d, IDC_RELAY);
    expectGroups(d, false, true);
    EXPECT_EQ(commEntry.sendMode, SendModeRelay);
    plat::user::Click(d, IDC_RELAY);
    expectGroups(d, false, false);
    EXPECT_EQ(commEntry.sendMode, SendModeNormal);
    plat::user::Click(d, plat::IDCANCEL);
  });
  EXPECT_EQ(Run(), 2);
  // The group not chosen keeps its settings.
  EXPECT_STREQ(commEntry.relayStationId, "5");
  EXPECT_STREQ(commEntry.mailboxId, "7");
}

TEST_F(CommSettings, TypedDestinationsAreCodedOrRefused) {
  constexpr char16_t SpeedDialText[] =
      u"Du behöver inte ange en siffra efter '*' (kortnummer) när du skriver in kortnummer i mållistan vid "
      u"reläsändning av fax.";
  struct Case {
    std::u16string typed;
    bool group;
    std::string code;  // empty: refused with the message
    std::u16string message;
  };
  // A single destination is padded on the left with zeros to three characters, so "7" becomes 007
  // and "7*" becomes 07*. A group digit goes behind "0#", so "5" becomes 0#5. Zero is out of range
  // in both forms, each with its own message, and a digit after an asterisk has a third.
  const Case cases[] = {
      {u"7", false, "007", u""},
      {u"42", false, "042", u""},
      {u"7*", false, "07*", u""},
      {u"*", false, "00*", u""},
      {u"**", false, "0**", u""},
      {u"00", false, "", u"Du måste ange destinationens ID (1 - 99) vid reläsändning av fax."},
      {u"*5", false, "", SpeedDialText},
      {u"5", true, "0#5", u""},
      {u"0", true, "", u"Du måste ange destinationens ID (1 - 9) för en grupp vid reläsändning av fax."},
  };
  for (const Case& c : cases) {
    // All cases share one journal, so without this the message boxes of earlier cases would be
    // counted again.
    plat::TheJournal().clear();
    commEntry = Relay();
    user.onDialog(CommDialog, [&](plat::Wnd d) {
      // Ticking the box narrows the field to one character, in line with group IDs 1 to 9; single
      // IDs go up to 99 and need two.
      plat::user::SetCheck(d, IDC_GROUP_SEND, c.group);
      EXPECT_EQ(plat::inspect::Visible(d, IDC_GROUP_DESTINATION_LABEL), c.group);
      EXPECT_EQ(plat::inspect::Limit(d, IDC_DESTINATION), c.group ? 1 : 2);
      AddTyped(d, c.typed);
      // A refused entry stays in the field, which has the focus, ready to be corrected. An
      // accepted one empties the field, is selected in the list and moves the focus to OK.
      if (c.code.empty()) {
        EXPECT_EQ(plat::GetFocus(), plat::GetDlgItem(d, IDC_DESTINATION));
        EXPECT_EQ(plat::inspect::Text(d, IDC_DESTINATION), c.typed);
      } else {
        EXPECT_EQ(plat::inspect::Text(d, IDC_DESTINATION), u"");
        EXPECT_EQ(plat::inspect::Selection(d, IDC_DESTINATION_LIST), std::vector<int>{0});
        EXPECT_EQ(plat::GetFocus(), plat::GetDlgItem(d, plat::IDOK));
      }
      plat::user::Click(d, plat::IDCANCEL);
    });
    // The answer is given before Run because the message box comes up inside it, while the handler
    // is clicking Add.
    if (c.code.empty()) user.answer(plat::IDOK);
    Run();
    const std::string typed = plat::ToUtf8(c.typed);
    EXPECT_EQ(Codes(), c.code) << typed;
    if (c.code.empty()) {
      // Has to be an ASSERT: with no box recorded, boxes()[0] would index an empty vector.
      ASSERT_EQ(boxes().size(), 1u) << typed;
      EXPECT_EQ(boxes()[0].text, c.message) << typed;
      EXPECT_EQ(boxes()[0].caption, RelayErrorCaption);
      EXPECT_EQ(boxes()[0].type, plat::MB_OK | plat::MB_ICONERROR);
    } else {
      EXPECT_TRUE(boxes().empty()) << typed;
    }
  }
}

// Unlike the single field, which takes "7*", the group field drops the asterisk with a beep while
// typing, so Add is never clicked and no message box is expected.
TEST_F(CommSettings, GroupDestinationRefusesAnAsteriskAsItIsTyped) {
  commEntry = Relay();
  user.onDialog(CommDialog, [](plat::Wnd d) {
    plat::user::SetCheck(d, IDC_GROUP_SEND, true);
    plat::user::Type(d, IDC_DESTINATION, u"*");
    EXPECT_EQ(plat::inspect::Text(d, IDC_DESTINATION), u"");
    plat::user::Click(d, plat::IDCANCEL);
  });
  Run();
  EXPECT_EQ(plat::TheJournal().beeps.size(), 1u);
}

TEST_F(CommSettings, TwentyDestinationsDisableAddAndRemovingEnablesIt) {
  commEntry = Relay();
  user.onDialog(CommDialog, [](plat::Wnd d) {
    EXPECT_TRUE(plat::inspect::Enabled(d, IDC_ADD_DESTINATION));
    EXPECT_FALSE(plat::inspect::Enabled(d, IDC_REMOVE_DESTINATION));
    AddTyped(d, u"7");
    AddTyped(d, u"7");  // a duplicate: dropped without a word
    EXPECT_EQ(commEntry.destinationCount, 1);
    EXPECT_EQ(plat::inspect::Text(d, IDC_DESTINATION), u"7");  // only an added code empties the field
    // The duplicate left its "7" in the field, where the next ID is to be typed.
    plat::user::ClearText(d, IDC_DESTINATION);
    EXPECT_TRUE(plat::inspect::Enabled(d, IDC_REMOVE_DESTINATION));
    // 007 is listed already, so the loop adds 18 codes and brings the count to 19, one below the
    // limit at which Add is disabled.
    for (int id = 1; id <= 19; ++id) {
      if (id != 7) AddTyped(d, plat::FormatW(u"%d", id));
    }
    EXPECT_EQ(commEntry.destinationCount, 19);
    EXPECT_TRUE(plat::inspect::Enabled(d, IDC_ADD_DESTINATION));
    AddTyped(d, u"99");
    EXPECT_EQ(commEntry.destinationCount, 20);
    EXPECT_FALSE(plat::inspect::Enabled(d, IDC_ADD_DESTINATION));
    // The list keeps the order of adding: 007, 001, 002, 003 and so on. Rows 0 and 2 are therefore
    // 007 and 002, and what remains is 001, 003, 004 up to 019, then 099.
    plat::user::Select(d, IDC_DESTINATION_LIST, {0, 2});
    plat::user::Click(d, IDC_REMOVE_DESTINATION);
    EXPECT_EQ(commEntry.destinationCount, 18);
    EXPECT_TRUE(plat::inspect::Enabled(d, IDC_ADD_DESTINATION));
    plat::user::Click(d, plat::IDOK);
  });
  EXPECT_EQ(Run(), 1);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(Codes().substr(0, 9), "001003004");
  // The 18 remaining codes fill 54 characters without gaps, so the last one starts at 51.
  EXPECT_EQ(Codes().substr(51), "099");
}

TEST_F(CommSettings, DestinationsOfTheEntryAreListedAndRemovingTheLastDisablesRemove) {
  commEntry = Relay();
  commEntry.destinationCount = 2;
  // Two codes in six bytes with no terminator; destinationCount tells where they end.
  std::memcpy(commEntry.destinations, "0070#3", 6);
  user.onDialog(CommDialog, [](plat::Wnd d) {
    EXPECT_EQ(plat::inspect::Items(d, IDC_DESTINATION_LIST), (std::vector<std::u16string>{u"007", u"0#3"}));
    plat::user::Select(d, IDC_DESTINATION_LIST, {0, 1});
    plat::user::Click(d, IDC_REMOVE_DESTINATION);
    EXPECT_FALSE(plat::inspect::Enabled(d, IDC_REMOVE_DESTINATION));
    // The removal reaches commEntry at once, before the dialog is closed.
    EXPECT_EQ(commEntry.destinationCount, 0);
    plat::user::Click(d, plat::IDCANCEL);
  });
  Run();
}

TEST_F(CommSettings, OkChecksMailboxAndRelaySettings) {
  constexpr char16_t SecureCaption[] = u"Ogiltiga inställningar för skyddat fax";
  constexpr char16_t MailboxText[] = u"Du måste ange brevlådans ID (1 - 200) vid en skyddad faxsändning.";
  constexpr char16_t CodeText[] = u"Du måste ange en fyrsiffrig kod för skyddad faxsändning.";
  constexpr char16_t StationText[] = u"Du måste ange relästationens ID (1 - 99) vid reläsändning av fax.";
  constexpr char16_t ListText[] = u"Du måste lägga till destinationens ID i mållistan vid reläsändning av fax.";
  struct Case {
    char sendMode;
    const char* idOrStation;
    const char* mailboxCode;
    int destinations;
    std::u16string message;  // empty: accepted
    std::u16string caption;
    int focus;
  };
  // Each refused row breaks a single rule, so its message and focus belong to that rule. An empty
  // mailbox code is accepted, but one that is given must be complete: "123" is refused and "1234"
  // passes. Both ends of the mailbox range are covered by 1 and 200 passing and 0 and 201 failing.
  const Case cases[] = {
      {SendModeSecure, "0", "", 0, MailboxText, SecureCaption, IDC_MAILBOX_ID},
      {SendModeSecure, "201", "", 0, MailboxText, SecureCaption, IDC_MAILBOX_ID},
      {SendModeSecure, "", "", 0, MailboxText, SecureCaption, IDC_MAILBOX_ID},
      {SendModeSecure, "200", "", 0, u"", u"", 0},
      {SendModeSecure, "1", "123", 0, CodeText, SecureCaption, IDC_MAILBOX_PASSWORD},
      {SendModeSecure, "1", "1234", 0, u"", u"", 0},
      {SendModeRelay, "00", "", 1, StationText, RelayErrorCaption, IDC_RELAY_STATION},
      {SendModeRelay, "99", "", 0, ListText, RelayErrorCaption, IDC_DESTINATION},
      {SendModeRelay, "1", "", 1, u"", u"", 0},
      {SendModeNormal, "0", "1", 0, u"", u"", 0},  // the unused groups are not checked
  };
  for (const Case& c : cases) {
    plat::TheJournal().clear();
    commEntry = MakeRecipient("Anna", "123");
    commEntry.sendMode = c.sendMode;
    // The row's second value is the relay station in relay mode and the mailbox ID in the other
    // two.
    std::strcpy(c.sendMode == SendModeRelay ? commEntry.relayStationId : commEntry.mailboxId, c.idOrStation);
    std::strcpy(commEntry.mailboxPassword, c.mailboxCode);
    commEntry.destinationCount = c.destinations;
    // Written for each row, but with a count of 0 it is no destination, as the row expecting
    // ListText shows.
    std::memcpy(commEntry.destinations, "007", 3);
    const bool refused = !c.message.empty();
    user.onDialog(CommDialog, [&](plat::Wnd d) {
      plat::user::Click(d, plat::IDOK);
      // An accepted OK has ended the dialog, so d must not be used further. A refused one leaves
      // it open, and without the Cancel below Run would not return.
      if (!refused) return;
      EXPECT_TRUE(plat::IsWindow(d));
      EXPECT_EQ(plat::GetFocus(), plat::GetDlgItem(d, c.focus));
      plat::user::Click(d, plat::IDCANCEL);
    });
    if (refused) user.answer(plat::IDOK);
    EXPECT_EQ(Run(), refused ? 2 : 1) << c.idOrStation;
    if (refused) {
      ASSERT_EQ(boxes().size(), 1u);
      EXPECT_EQ(boxes()[0].text, c.message);
      EXPECT_EQ(boxes()[0].caption, c.caption);
      EXPECT_EQ(boxes()[0].type, plat::MB_OK | plat::MB_ICONERROR);
    } else {
      EXPECT_TRUE(boxes().empty()) << c.idOrStation;
    }
  }
}

TEST_F(CommSettings, HelpOpensAtItsContextAndClosesWithTheDialog) {
  commEntry = MakeRecipient("Anna", "123");
  user.onDialog(CommDialog, [](plat::Wnd d) {
    plat::user::Click(d, IDC_COMM_HELP);
    // Escape acts as Cancel, hence the result 2.
    plat::user::PressDialogKey(d, plat::VK_ESCAPE);
  });
  EXPECT_EQ(Run(), 2);
  const auto& help = plat::TheJournal().help;
  // Ending the dialog adds a second help call, HELP_QUIT for the same file.
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].command, plat::HELP_CONTEXT);
  EXPECT_EQ(help[0].data, 15508u);
  EXPECT_TRUE(help[0].file.ends_with(u"/PLOVHELP.HLP"));
  EXPECT_EQ(help[1].command, plat::HELP_QUIT);
  EXPECT_EQ(help[1].file, help[0].file);
}

}  // namespace

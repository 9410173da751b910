// The address-book sources in the whole run of the program, against the
// fake address-book library: what the contacts and lists give, the counters
// of the confirmation, the messages when the book cannot be opened, and
// that every buffer and object obtained is given back.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "address_book_interfaces.h"
#include "fake_address_book.h"
#include "import_protocol.h"
#include "import_run.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovimp_ids.h"
#include "support/caller_dialog.h"
#include "support/scratch_folder.h"

namespace {

constexpr int Source = IDD_SOURCE, TypeList = IDC_SOURCE_TYPE, DefaultWab = IDC_DEFAULT_WAB, Confirm = IDD_CONFIRM;
// Positions in the source type list, which Choose passes to Select.
constexpr int MapiItem = 0, WabItem = 1;
const std::u16string NothingImported = u"Ingen post importeras.";

// Pads with zero bytes to 31, the width of one field in the exchange file; a longer text would be
// cut there without a closing zero.
std::string Field(std::string text) {
  text.resize(31, '\0');
  return text;
}

// Builds the expected exchange file: a four-byte count, lowest byte first, then 62 bytes for each
// record, name before number. Five records make 4 + 5 * 62 = 314 bytes.
std::string ShortRecords(const std::vector<std::pair<std::string, std::string>>& records) {
  const auto count = static_cast<std::uint32_t>(records.size());
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((count >> (8 * i)) & 0xFF);
  for (const auto& [name, number] : records) bytes += Field(name) + Field(number);
  return bytes;
}

// Each test scripts a user, runs the program through Run and then compares the dialogs, the
// exchange file and the fake's call log. The fake's state lives inside the loaded library and is
// reached through a pointer, so fake may be used only after LoadFake.
class AddressBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    windows.write("WIN.INI", "[Mail]\nMAPIX=1\n");
    NameWabLibrary(FAKE_ADDRESS_BOOK);
  }
  // The counters must be read before FreeLibrary, since fake points into the library. A test that
  // never called LoadFake has nothing to check here.
  void TearDown() override {
    if (library) {
      EXPECT_EQ(fake->liveBuffers, 0);
      EXPECT_EQ(fake->liveObjects, 0);
      EXPECT_EQ(fake->badFrees, 0);
      plat::FreeLibrary(library);
    }
  }
  // The registry value decides which library is opened for WAB; a test may call this again to
  // switch to another one.
  void NameWabLibrary(const std::string& path) {
    windows.write("registry.reg",
                  "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\WAB\\DLLPath]\n@=\"" + path + "\"\n");
  }
  // Keeps the fake loaded, so that MAPI32.DLL is found by its name.
  void LoadFake() {
    library = plat::LoadLibrary(plat::AnsiToWide(FAKE_ADDRESS_BOOK));
    ASSERT_NE(library, nullptr);
    // The state is fetched by its exported name, so the test changes the same object that the
    // program's calls reach in the loaded library. The type comes from the header's declaration,
    // as GetProcAddress gives an untyped address.
    fake = reinterpret_cast<decltype(&FakeAddressBookState)>(plat::GetProcAddress(library, "FakeAddressBookState"))();
    *fake = FakeAddressBook{};
  }
  // Gives a step that is run later, inside Run, so it captures its arguments by value. OK is
  // clicked last, after the list and the check box are set; the check box is touched only for the
  // WAB source.
  static std::function<void(plat::Wnd)> Choose(int item, bool defaultWab = false) {
    return [=](plat::Wnd d) {
      plat::user::Select(d, TypeList, {item});
      if (item == WabItem) plat::user::SetCheck(d, DefaultWab, defaultWab);
      plat::user::Click(d, plat::IDOK);
    };
  }
  // Runs the program with its user; returns the commands the caller got.
  std::vector<int> Run(plat::StepUser& user, int callerTemplate = PhonebookCallerTemplate) {
    // RunImport gets the address of callerWnd, so tests compare windows with it only after Run has
    // returned.
    return RunImport(user, callerTemplate, exchange.file("DB120000.TMP"), &callerWnd);
  }
  std::optional<std::string> TakeExchange() { return TakeFile(exchange.file("DB120000.TMP")); }
  static std::vector<std::u16string> BoxTexts() { return MessageBoxTexts(); }

  ScratchWindowsDir windows;
  ScratchFolder exchange;
  plat::Library library = nullptr;
  FakeAddressBook* fake = nullptr;
  plat::Wnd callerWnd = plat::NoWnd;
};

// Evaluated and rejected count chosen entries, while valid counts numbers, so 4 + 5 need not be 7.
// Anna's two equal numbers give one record, Carl gives three and the long name one. Bo, the second
// Anna, the entry with only brackets and blanks, and the folder are the four rejected.
TEST_F(AddressBookTest, MapiContactsGiveOneRecordPerDistinctUsableNumber) {
  LoadFake();
  fake->chosen = {FakeAnna, FakeBo, FakeCarl, FakeAnnaAgain, FakeLongName, FakeUnusable, FakeFolder};
  plat::StepUser user;
  user.onDialog(Source, Choose(MapiItem)).onDialog(Confirm, [](plat::Wnd d) {
    EXPECT_EQ(plat::inspect::Text(d, IDC_CONFIRM_HEADING), u"5 faxposterna kommer att importeras:");
    EXPECT_EQ(plat::inspect::Text(d, IDC_EVALUATED_COUNT), u"7");
    EXPECT_EQ(plat::inspect::Text(d, IDC_REJECTED_COUNT), u"4");
    EXPECT_EQ(plat::inspect::Text(d, IDC_VALID_COUNT), u"5");
    EXPECT_EQ(plat::inspect::Text(d, IDC_REJECTED_LABEL), u"Avvisad från urval:");
    EXPECT_EQ(plat::inspect::Text(d, IDC_CONFIRM_NOTE), u"");
    // Shows the cleaning as well: square brackets in a name become round ones, blanks leave the
    // number ("031 222" becomes 031222) while hyphens and a leading plus stay, and the long name
    // is cut to 30 characters, which leaves room for a zero in its field.
    EXPECT_EQ(plat::inspect::Items(d, IDC_FINAL_LIST),
              (std::vector<std::u16string>{u"Anna Berg\t08-111", u"Carl (Lind)\t031222", u"Carl (Lind)\t031-333",
                                           u"Carl (Lind)\t040-444", u"Dagmar Alexandra Wilhelmina Sv\t+468555"}));
    plat::user::Click(d, plat::IDOK);
  });
  EXPECT_EQ(Run(user), std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(TakeExchange(), ShortRecords({{"Anna Berg", "08-111"},
                                          {"Carl (Lind)", "031222"},
                                          {"Carl (Lind)", "031-333"},
                                          {"Carl (Lind)", "040-444"},
                                          {"Dagmar Alexandra Wilhelmina Sv", "+468555"}}));
  // The order matters: the address book is released before the logoff, the session after it, and
  // MAPIUninitialize comes last.
  EXPECT_EQ(fake->calls,
            (std::vector<std::string>{"MAPIInitialize", "MAPILogonEx", "OpenAddressBook", "Address",
                                      "Release address book", "Logoff", "Release session", "MAPIUninitialize"}));
  EXPECT_EQ(fake->logonFlags, 0x8021u);
  EXPECT_EQ(fake->parent, callerWnd);
  EXPECT_EQ(fake->dialogFlags, mapi::DIALOG_MODAL);
  EXPECT_EQ(fake->caption, "Adressbok");
  // The fake stores the narrow text it was given, so a title with letters outside ASCII is
  // converted before comparing; the other titles are plain ASCII.
  EXPECT_EQ(fake->newEntryTitle, plat::WideToAnsi(u"Används endast för meddelande, inte för faximportering"));
  EXPECT_EQ(fake->wellsTitle, "Markerade mottagare");
  EXPECT_EQ(fake->destFields, 1u);
  EXPECT_EQ(fake->destFocus, 0u);
  EXPECT_EQ(fake->destTitle, "Till");
  EXPECT_EQ(fake->destKind, mapi::MAPI_TO);
}

// Team holds Anna, Bo and Loop; Loop holds itself, Team and Carl. Loop met
// inside Team is expanded once; Loop chosen on its own again, where Carl
// gives nothing new but is counted once more.
TEST_F(AddressBookTest, DistributionListsAreExpandedWithoutCountingThemselves) {
  LoadFake();
  fake->chosen = {FakeTeam, FakeLoop};
  plat::StepUser user;
  user.onDialog(Source, Choose(MapiItem)).onDialog(Confirm, [](plat::Wnd d) {
    // The four are Anna, Bo, Carl inside Loop and Carl again from the second Loop. Bo has no
    // number and the second Carl brings nothing new, which makes two rejected; the valid ones are
    // Anna's one number and Carl's three.
    EXPECT_EQ(plat::inspect::Text(d, IDC_EVALUATED_COUNT), u"4");
    EXPECT_EQ(plat::inspect::Text(d, IDC_REJECTED_COUNT), u"2");
    EXPECT_EQ(plat::inspect::Text(d, IDC_VALID_COUNT), u"4");
    plat::user::Click(d, plat::IDOK);
  });
  Run(user);
  // Loop's own mention of itself and of Team adds no further entry here, so the cycle ends; the
  // second Loop stands for the separate choice.
  EXPECT_EQ(fake->expanded, (std::vector<std::uint32_t>{FakeTeam, FakeLoop, FakeLoop}));
  EXPECT_EQ(TakeExchange(), ShortRecords({{"Anna Berg", "08-111"},
                                          {"Carl (Lind)", "031222"},
                                          {"Carl (Lind)", "031-333"},
                                          {"Carl (Lind)", "040-444"}}));
}

// Runs the same list of sixty for both callers. The limit of 50 changes the heading, the note and
// the file, but the valid count stays at 60.
TEST_F(AddressBookTest, TheRecipientDialogGetsFiftyOfSixtyNumbers) {
  LoadFake();
  const struct {
    int callerTemplate;
    std::u16string heading, valid, note;
    std::size_t records;
  } cases[] = {
      {RecipientCallerTemplate, u"50 faxposterna kommer att importeras:", u"60",
       u"*Endast de första 50 faxposterna kommer att importeras.", 50},
      {PhonebookCallerTemplate, u"60 faxposterna kommer att importeras:", u"60", u"", 60},
  };
  for (const auto& c : cases) {
    *fake = FakeAddressBook{};
    fake->chosen = {FakeSixty};
    plat::StepUser user;
    user.onDialog(Source, Choose(WabItem, true)).onDialog(Confirm, [&](plat::Wnd d) {
      EXPECT_EQ(plat::inspect::Text(d, IDC_CONFIRM_HEADING), c.heading);
      EXPECT_EQ(plat::inspect::Text(d, IDC_EVALUATED_COUNT), u"60");
      EXPECT_EQ(plat::inspect::Text(d, IDC_REJECTED_COUNT), u"0");
      EXPECT_EQ(plat::inspect::Text(d, IDC_VALID_COUNT), c.valid);
      EXPECT_EQ(plat::inspect::Text(d, IDC_CONFIRM_NOTE), c.note);
      plat::user::Click(d, plat::IDOK);
    });
    Run(user, c.callerTemplate);
    const std::optional<std::string> bytes = TakeExchange();
    ASSERT_TRUE(bytes);
    // 50 records give 3104 bytes, 60 give 3724.
    EXPECT_EQ(bytes->size(), 4 + c.records * 62);
    // Checked within the loop because the reset at the start of the next round clears the counter,
    // so TearDown would see only the last round.
    EXPECT_EQ(fake->liveBuffers, 0);
  }
}

TEST_F(AddressBookTest, WabOpensTheChosenOrTheDefaultFile) {
  LoadFake();
  // The file can be empty, since the fake only records the name and never opens it.
  const std::u16string file = exchange.write("adresser.wab", "");
  for (const bool defaultFile : {false, true}) {
    *fake = FakeAddressBook{};
    fake->chosen = {FakeAnna};
    plat::StepUser user;
    user.onDialog(Source, Choose(WabItem, defaultFile));
    // The file dialog is scripted only when the default book is not ticked, and it must stand
    // between the source and the confirmation, in the order the user meets them.
    if (!defaultFile) user.chooseFile(file);
    user.onDialog(Confirm, [](plat::Wnd d) { plat::user::Click(d, plat::IDOK); });
    Run(user);
    EXPECT_EQ(fake->calls,
              (std::vector<std::string>{"WABOpen", "Address", "Release address book", "Release WAB object"}));
    // The fake records "(none)" for a null name, so this also shows that the default book is asked
    // for with a name pointer that is not null.
    EXPECT_EQ(fake->wabFile, defaultFile ? "" : plat::ToUtf8(file));
    EXPECT_EQ(fake->wabParamSize, sizeof(mapi::WabParam));
    EXPECT_EQ(fake->parent, callerWnd);
    EXPECT_EQ(TakeExchange(), ShortRecords({{"Anna Berg", "08-111"}}));
  }
}

// LoadFake is left out on purpose here: without the fake in memory, MAPI32.DLL cannot be found by
// name. The caller still gets its command, but there is no exchange file.
TEST_F(AddressBookTest, WithoutTheMapiLibraryTheUserIsToldSo) {
  plat::StepUser user;
  user.onDialog(Source, Choose(MapiItem)).answer(plat::IDOK).answer(plat::IDOK);
  EXPECT_EQ(Run(user), std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{
                            u"Det gick inte att hitta den obligatoriska .DLL-filen MAPI32.DLL.", NothingImported}));
  const plat::MessageBoxRecord& box = plat::TheJournal().messageBoxes.at(0);
  EXPECT_EQ(box.caption, u"Fel vid start av MAPI-delsystem");
  EXPECT_EQ(box.type, plat::MB_OK | plat::MB_ICONERROR);
  EXPECT_EQ(box.owner, callerWnd);
  EXPECT_FALSE(TakeExchange());
}

TEST_F(AddressBookTest, AnAddressBookThatGivesNothingEndsWithAMessage) {
  LoadFake();
  const std::u16string file = exchange.write("adresser.wab", "");
  const std::u16string wabError =
      u"Det gick inte att öppna Adressbok för Windows.\nDet går inte att importera data från ";
  // One way to end without records. boxes lists the message texts in order and also sets how many
  // times the user answers OK; calls is the complete log expected from the fake, so a missing
  // release shows up as well.
  struct Case {
    const char* what;
    std::function<void(FakeAddressBook&)> setUp;
    int item;
    bool defaultWab;
    bool withoutWabOpen;
    std::vector<std::u16string> boxes;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"logon refused",
       [](FakeAddressBook& f) { f.failLogon = true; },
       MapiItem,
       false,
       false,
       {NothingImported},
       {"MAPIInitialize", "MAPILogonEx", "MAPIUninitialize"}},
      {"address dialog cancelled",
       [](FakeAddressBook& f) { f.cancelDialog = true; },
       MapiItem,
       false,
       false,
       {NothingImported},
       {"MAPIInitialize", "MAPILogonEx", "OpenAddressBook", "Address", "Release address book", "Logoff",
        "Release session", "MAPIUninitialize"}},
      {"nothing chosen",
       [](FakeAddressBook&) {},
       MapiItem,
       false,
       false,
       {NothingImported},
       {"MAPIInitialize", "MAPILogonEx", "OpenAddressBook", "Address", "Release address book", "Logoff",
        "Release session", "MAPIUninitialize"}},
      {"no fax number",
       [](FakeAddressBook& f) {
         // Both entries are read but neither has a usable number, so one box carries both
         // sentences instead of two boxes following each other.
         f.chosen = {FakeBo, FakeUnusable};
       },
       WabItem,
       true,
       false,
       {u"Det gick inte att hitta faxnummer i de markerade posterna.\nIngen post importeras."},
       {"WABOpen", "Address", "Release address book", "Release WAB object"}},
      {"default book refused",
       [](FakeAddressBook& f) { f.failWabOpen = true; },
       WabItem,
       true,
       false,
       {wabError + u"Standard WAB-fil.", NothingImported},
       {"WABOpen"}},
      {"chosen file refused",
       [](FakeAddressBook& f) { f.failWabOpen = true; },
       WabItem,
       false,
       false,
       {wabError + file + u".", NothingImported},
       {"WABOpen"}},
      {"library without WABOpen",
       [](FakeAddressBook&) {},
       WabItem,
       true,
       true,
       {wabError + u"Standard WAB-fil.", NothingImported},
       {}},
  };
  // Path of a library that does exist and can be loaded but has no WABOpen. The case thus fails at
  // the lookup of the function, not at loading, and the fake's log stays empty.
  const std::string platformLibrary =
      plat::ToUtf8(plat::GetModuleFileName(plat::ModuleOf(reinterpret_cast<const void*>(&plat::SetSetting))));
  for (const Case& c : cases) {
    *fake = FakeAddressBook{};
    // Must follow the reset, which would otherwise wipe the failure flag or the chosen entries.
    c.setUp(*fake);
    NameWabLibrary(c.withoutWabOpen ? platformLibrary : FAKE_ADDRESS_BOOK);
    plat::StepUser user;
    user.onDialog(Source, Choose(c.item, c.defaultWab));
    if (c.item == WabItem && !c.defaultWab) user.chooseFile(file);
    for (std::size_t i = 0; i < c.boxes.size(); ++i) user.answer(plat::IDOK);
    EXPECT_EQ(Run(user), std::vector<int>{IDM_IMPORT_NAME_NUMBER}) << c.what;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.what;
    EXPECT_EQ(plat::TheJournal().messageBoxes.at(0).owner, callerWnd) << c.what;
    // In this table two boxes occur just for the cases where the WAB book could not be opened: the
    // error first, then the notice that nothing is imported.
    if (c.boxes.size() == 2) {
      EXPECT_EQ(plat::TheJournal().messageBoxes[0].caption, u"Fel vid WAB-import") << c.what;
      EXPECT_EQ(plat::TheJournal().messageBoxes[0].type, plat::MB_OK | plat::MB_ICONERROR) << c.what;
    }
    EXPECT_EQ(fake->calls, c.calls) << c.what;
    // Checked for each case, since the next reset would hide a leak from TearDown.
    EXPECT_EQ(fake->liveBuffers, 0) << c.what;
    EXPECT_EQ(fake->liveObjects, 0) << c.what;
    EXPECT_FALSE(TakeExchange()) << c.what;
  }
}

}  // namespace

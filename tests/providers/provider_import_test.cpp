// The import program in process with the real providers, loaded the way it
// loads them: MAPI32.DLL by its name (kept loaded here, as the loader's
// search would find it beside the program) and the Windows Address Book
// from the library the registry names. The address book's own dialog is
// answered like any other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "address_picker_ids.h"
#include "import_protocol.h"
#include "import_run.h"
#include "importer_fixtures.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/text.h"
#include "resources/plovimp_ids.h"
#include "support/caller_dialog.h"
#include "support/scratch_folder.h"

namespace {

constexpr int Source = IDD_SOURCE, TypeList = IDC_SOURCE_TYPE, DefaultWab = IDC_DEFAULT_WAB, Confirm = IDD_CONFIRM;
constexpr int MapiItem = 0, WabItem = 1;
constexpr int Picker = IDD_ADDRESS_PICKER, Search = IDC_PICKER_SEARCH, Entries = IDC_PICKER_ENTRIES,
              Add = IDC_PICKER_ADD, ChosenTitle = IDC_PICKER_CHOSEN_TITLE, Chosen = IDC_PICKER_CHOSEN,
              Remove = IDC_PICKER_REMOVE;
const std::u16string NothingImported = u"Ingen post importeras.";

// The exchange file of short records, names and numbers in windows-1252.
std::string ShortRecords(const std::vector<std::pair<std::string, std::string>>& records) {
  const auto count = static_cast<std::uint32_t>(records.size());
  std::string bytes;
  // The count comes first, as four bytes with the lowest first: 6 records give 06 00 00 00. Each
  // record then takes 62 bytes, so that file is 4 + 6 * 62 = 376 bytes long.
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((count >> (8 * i)) & 0xFF);
  for (const auto& [name, number] : records) {
    std::string field = plat::WideToAnsi(plat::FromUtf8(name));
    // Fields are 31 bytes wide and padded with zeros. The resize comes after the conversion,
    // because the width counts bytes of the code page; in UTF-8 a letter like Å would take two.
    field.resize(31, '\0');
    bytes += field;
    field = number;
    field.resize(31, '\0');
    bytes += field;
  }
  return bytes;
}

class ProviderImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The default book for the tests that set nothing else. Tests that need another book, or none,
    // change the setting in their own body, after this.
    plat::SetSetting("PLOV_ADDRESS_BOOK", IMPORTER_FIXTURES);
    windows.write("WIN.INI", "[Mail]\nMAPIX=1\n");
    windows.write("registry.reg", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\WAB\\DLLPath]\n@=\"" +
                                      std::string(WAB_PROVIDER) + "\"\n");
    mapi = plat::LoadLibrary(plat::FromUtf8(MAPI_PROVIDER));
    ASSERT_NE(mapi, nullptr) << "the MAPI provider cannot be loaded";
  }
  void TearDown() override {
    plat::FreeLibrary(mapi);
    // The StepUser is a local of the test body and is already gone here, so the agent must not go
    // on pointing to it.
    plat::SetUserAgent(nullptr);
    plat::ClearSetting("PLOV_ADDRESS_BOOK");
  }
  static std::function<void(plat::Wnd)> Choose(int item, bool defaultWab = true) {
    // Captured by value, since the step runs later, inside the import, when the arguments of
    // Choose no longer exist.
    return [=](plat::Wnd d) {
      plat::user::Select(d, TypeList, {item});
      // The check box is touched for the WAB source only. With defaultWab false the import asks
      // for a file, so the test must also queue a chooseFile step.
      if (item == WabItem) plat::user::SetCheck(d, DefaultWab, defaultWab);
      plat::user::Click(d, plat::IDOK);
    };
  }
  // Finds each name with the search field and adds it.
  static std::function<void(plat::Wnd)> Pick(std::vector<std::u16string> prefixes) {
    return [=](plat::Wnd d) {
      for (const std::u16string& prefix : prefixes) {
        // The field is emptied first, or the second prefix would be typed on to the first: "sty"
        // and then "Gra" would search for "styGra". Add is clicked once per prefix, so the chosen
        // area fills in the order of the prefixes.
        plat::user::ClearText(d, Search);
        plat::user::Type(d, Search, prefix);
        plat::user::Click(d, Add);
      }
      plat::user::Click(d, plat::IDOK);
    };
  }
  std::vector<int> Run(plat::StepUser& user, int callerTemplate = PhonebookCallerTemplate) {
    // The exchange file has the same name here and in TakeExchange; the two must be changed
    // together, or tests that expect no file would pass without looking at the right one.
    return RunImport(user, callerTemplate, exchange.file("DB120000.TMP"));
  }
  std::optional<std::string> TakeExchange() { return TakeFile(exchange.file("DB120000.TMP")); }
  static std::vector<std::u16string> BoxTexts() { return MessageBoxTexts(); }

  ScratchWindowsDir windows;
  ScratchFolder exchange;
  plat::Library mapi = nullptr;
};

TEST_F(ProviderImportTest, TheDefaultBookOffersItsListsAndContactsSortedAndExpandsTheChosenLists) {
  plat::StepUser user;
  user.onDialog(Source, Choose(WabItem))
      .onDialog(Picker,
                [](plat::Wnd d) {
                  EXPECT_EQ(plat::inspect::Caption(d), u"Adressbok");
                  EXPECT_EQ(plat::inspect::Text(d, Add), u"Till ->");
                  EXPECT_EQ(plat::inspect::Text(d, ChosenTitle), u"Markerade mottagare");
                  EXPECT_EQ(plat::inspect::Items(d, Entries),
                            (std::vector<std::u16string>{u"Grannar (lista)", u"Göran Fax, Ljungby", u"Ingela Björk",
                                                         u"Kören (lista)", u"Lena Sjöberg", u"Märta Ek", u"Pär Åkesson",
                                                         u"Styrelsen (lista)", u"Åsa Lindqvist", u"Örjan Ström",
                                                         u"Östen Holm"}));
                  Pick({u"sty", u"Gra", u"Kö", u"Ingela", u"Pär"})(d);
                })
      .onDialog(Confirm, [](plat::Wnd d) {
        EXPECT_EQ(plat::inspect::Text(d, IDC_EVALUATED_COUNT), u"8");  // 7 members and contacts, and Pär
        EXPECT_EQ(plat::inspect::Text(d, IDC_REJECTED_COUNT), u"2");   // the two members without a card
        EXPECT_EQ(plat::inspect::Text(d, IDC_VALID_COUNT), u"6");
        plat::user::Click(d, plat::IDOK);
      });
  EXPECT_EQ(Run(user), std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  // Grannar holds itself and is expanded once; Ingela's one number is both
  // her business and her home fax and gives one record.
  EXPECT_EQ(TakeExchange(), ShortRecords({{"Åsa Lindqvist", "08-1234567"},
                                          {"Örjan Ström", "+46-31-987654"},
                                          {"Lena Sjöberg", "+4682223344"},
                                          {"Östen Holm", "026-102030"},
                                          {"Ingela Björk", "08-7654321"},
                                          {"Pär Åkesson", "018-223344"}}));
}

TEST_F(ProviderImportTest, AChosenFileIsReadAndTheChosenAreaCanBeMended) {
  plat::StepUser user;
  user.onDialog(Source, Choose(WabItem, false))
      .chooseFile(FixturePath("google.vcf"))
      .onDialog(Picker,
                [](plat::Wnd d) {
                  // The indexes refer to the sorted list: 0 is Göran Fax, 1 is Märta Ek. The
                  // second click on Add finds both already chosen and must not add them again.
                  plat::user::Select(d, Entries, {0, 1});
                  plat::user::Click(d, Add);
                  plat::user::Click(d, Add);  // once each
                  EXPECT_EQ(plat::inspect::Items(d, Chosen),
                            (std::vector<std::u16string>{u"Göran Fax, Ljungby", u"Märta Ek"}));
                  // Index 0 of the chosen area is Göran, so only Märta is left to import.
                  plat::user::Select(d, Chosen, {0});
                  plat::user::Click(d, Remove);
                  plat::user::Click(d, plat::IDOK);
                })
      .onDialog(Confirm, [](plat::Wnd d) { plat::user::Click(d, plat::IDOK); });
  EXPECT_EQ(Run(user), std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  // One contact with two different fax numbers gives two records, the business number before the
  // home number. Spaces are dropped and the hyphen stays: "040-55 66 77" becomes "040-556677".
  EXPECT_EQ(TakeExchange(), ShortRecords({{"Märta Ek", "040-556677"}, {"Märta Ek", "040-123456"}}));
}

TEST_F(ProviderImportTest, MapiReadsTheDefaultBookAndTheLimitOf50Holds) {
  std::string cards, group = "BEGIN:VCARD\r\nVERSION:4.0\r\nKIND:group\r\nFN:Alla kunder\r\n";
  // Ten more cards than the limit lets through. Number and name both carry the index, so a record
  // that is lost or out of order shows up in the comparison.
  for (int i = 0; i < 60; ++i) {
    const std::string uid = "kund-" + std::to_string(i);
    cards += "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:" + uid + "\r\nFN:Kund " + std::to_string(i) + "\r\nTEL;TYPE=fax:070-" +
             std::to_string(100 + i) + "\r\nEND:VCARD\r\n";
    group += "MEMBER:" + uid + "\r\n";
  }
  ScratchFolder book;
  // The group card is left open while the loop adds its members and gets its END line here.
  book.write("kunder.vcf", cards + group + "END:VCARD\r\n");
  plat::SetSetting("PLOV_ADDRESS_BOOK", book.file("kunder.vcf"));
  plat::StepUser user;
  user.onDialog(Source, Choose(MapiItem)).onDialog(Picker, Pick({u"Alla"})).onDialog(Confirm, [](plat::Wnd d) {
    // The count covers all 60 valid records; the limit shows only in the note and in the file,
    // which holds Kund 0 to Kund 49 with 070-100 to 070-149.
    EXPECT_EQ(plat::inspect::Text(d, IDC_VALID_COUNT), u"60");
    EXPECT_EQ(plat::inspect::Text(d, IDC_CONFIRM_NOTE), u"*Endast de första 50 faxposterna kommer att importeras.");
    plat::user::Click(d, plat::IDOK);
  });
  EXPECT_EQ(Run(user, RecipientCallerTemplate), std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  std::vector<std::pair<std::string, std::string>> expected;
  for (int i = 0; i < 50; ++i) expected.emplace_back("Kund " + std::to_string(i), "070-" + std::to_string(100 + i));
  EXPECT_EQ(TakeExchange(), ShortRecords(expected));
}

// The default book's failure names the file it was looked for in and the
// setting that points elsewhere.
TEST_F(ProviderImportTest, ABookThatCannotBeReadIsToldAndNothingIsImported) {
  // The file exists but holds no vCard, so it is the reading that fails, not the search for the
  // file.
  const std::u16string notVcard = FixturePath("../CMakeLists.txt");
  const std::u16string notOpened =
      u"Det gick inte att öppna Adressbok för Windows.\nDet går inte att importera data från ";
  const std::u16string pointElsewhere =
      u".\nAnge en vCard-fil eller en mapp med vCard-filer med inställningen PLOV_ADDRESS_BOOK.";
  const struct {
    const char* what;
    int item;
    bool pickFile;
    std::vector<std::u16string> boxes;
  } cases[] = {
      {"chosen file", WabItem, true, {notOpened + notVcard + u".", NothingImported}},
      {"default book through WAB",
       WabItem,
       false,
       {notOpened + u"Standard WAB-fil.\nAdressboken söktes i " + notVcard + pointElsewhere, NothingImported}},
      {"default book through MAPI",
       MapiItem,
       false,
       {u"Det gick inte att läsa adressboken " + notVcard +
            u".\nAnge en vCard-fil eller en mapp med vCard-filer med inställningen PLOV_ADDRESS_BOOK.",
        NothingImported}},
  };
  for (const auto& c : cases) {
    // Set in each round, also where the file is picked by hand. The expected text for that case
    // names the file but not the setting, which has no part in a file the user chose.
    plat::SetSetting("PLOV_ADDRESS_BOOK", plat::ToUtf8(notVcard));
    plat::StepUser user;
    user.onDialog(Source, Choose(c.item, !c.pickFile));
    if (c.pickFile) user.chooseFile(notVcard);
    // Two boxes come up, first the reason and then the notice that nothing is imported, and each
    // takes one answer. No picker or confirm step is queued, since the import must end before
    // those dialogs.
    user.answer(plat::IDOK).answer(plat::IDOK);
    // The caller is sent its command even when nothing was imported; the missing exchange file is
    // what tells the two outcomes apart.
    EXPECT_EQ(Run(user), std::vector<int>{IDM_IMPORT_NAME_NUMBER}) << c.what;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.what;
    EXPECT_FALSE(TakeExchange()) << c.what;
  }
}

TEST_F(ProviderImportTest, WithoutTheSettingTheDefaultBookIsLookedForInTheHomeFolder) {
  ScratchFolder home;
  // Optional, so that a HOME that was not set is removed again at the end and not left behind as
  // an empty one.
  const std::optional<std::string> oldHome = plat::GetSetting("HOME");
  setenv("HOME", home.path().c_str(), 1);
  // SetUp has pointed the setting at the fixtures, and with it in place the home folder would not
  // be tried. Nothing is written to the scratch home, so the book looked for there is missing and
  // the import ends in two boxes.
  plat::ClearSetting("PLOV_ADDRESS_BOOK");
  plat::StepUser user;
  user.onDialog(Source, Choose(WabItem)).answer(plat::IDOK).answer(plat::IDOK);
  EXPECT_EQ(Run(user), std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  const std::vector<std::u16string> boxes = BoxTexts();
  ASSERT_EQ(boxes.size(), 2u);
  // Only the line with the path is compared, from one line break to the next, so the rest of the
  // wording is left to the test above.
  EXPECT_NE(boxes[0].find(u"\nAdressboken söktes i " + plat::FromUtf8(home.path()) + u"/.plov/kontakter.vcf.\n"),
            std::u16string::npos)
      << plat::ToUtf8(boxes[0]);
  if (oldHome)
    setenv("HOME", oldHome->c_str(), 1);
  else
    unsetenv("HOME");
}

// What a vCard 4.0 file gives: numbers of tel: URIs without their
// parameters; a contact whose fax values are words or text the code page
// cannot hold gives nothing and is counted as rejected.
TEST_F(ProviderImportTest, OnlyFaxValuesThatAreNumbersAreImported) {
  plat::StepUser user;
  user.onDialog(Source, Choose(WabItem, false))
      .chooseFile(FixturePath("shapes/vcard4.vcf"))
      .onDialog(Picker, Pick({u"Fax som", u"Maja"}))
      .onDialog(Confirm, [](plat::Wnd d) {
        // Contacts are evaluated but numbers are valid: Maja's two numbers count as 2, while the
        // other contact is rejected once although it has three fax values. Valid and rejected
        // therefore need not add up to evaluated.
        EXPECT_EQ(plat::inspect::Text(d, IDC_EVALUATED_COUNT), u"2");
        EXPECT_EQ(plat::inspect::Text(d, IDC_REJECTED_COUNT), u"1");
        EXPECT_EQ(plat::inspect::Text(d, IDC_VALID_COUNT), u"2");
        plat::user::Click(d, plat::IDOK);
      });
  EXPECT_EQ(Run(user), std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  EXPECT_EQ(TakeExchange(), ShortRecords({{"Maja Svensson", "+46-8-123456"}, {"Maja Svensson", "+46-31-555555"}}));
}

// A category is a list of the contacts that name it.
TEST_F(ProviderImportTest, ACategoryIsAListOfItsContacts) {
  plat::StepUser user;
  user.onDialog(Source, Choose(WabItem, false))
      .chooseFile(FixturePath("shapes/iphone.vcf"))
      .onDialog(Picker,
                [](plat::Wnd d) {
                  // Olle Lund is in both categories but is offered once as a contact; each
                  // category adds a list beside the contacts.
                  EXPECT_EQ(plat::inspect::Items(d, Entries),
                            (std::vector<std::u16string>{u"Grannar (lista)", u"Hantverkare (lista)", u"Karin Nyström",
                                                         u"Olle Lund"}));
                  Pick({u"Hant"})(d);
                })
      .onDialog(Confirm, [](plat::Wnd d) { plat::user::Click(d, plat::IDOK); });
  EXPECT_EQ(Run(user), std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  EXPECT_EQ(TakeExchange(), ShortRecords({{"Karin Nyström", "08-4445566"}, {"Olle Lund", "0470-121212"}}));
}

TEST_F(ProviderImportTest, CancellingThePickerImportsNothing) {
  plat::StepUser user;
  user.onDialog(Source, Choose(WabItem))
      .onDialog(Picker, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); })
      .answer(plat::IDOK);
  EXPECT_EQ(Run(user), std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{NothingImported});
  EXPECT_FALSE(TakeExchange());
}

}  // namespace

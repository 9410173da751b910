// The host's commands that reach the add-on's windows by hand: the property
// sheet saves what OK or Verkställ keeps, and the phonebook dialog opens on
// the file named.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest/QTest>

#include <sstream>

#include "frame/addon_entry.h"
#include "driver/addon_library.h"
#include "driver/host_settings.h"
#include "person.h"
#include "command/phonebook_command.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/screen.h"
#include "plat/system.h"
#include "plat/text.h"
#include "command/screenshot_scenes.h"
#include "command/settings_command.h"
#include "command/settings_page_ids.h"
#include "resources/plovui_ids.h"
#include "support/file_bytes.h"
#include "support/phonebook_records.h"
#include "support/scratch_folder.h"

namespace {

using namespace screen_test;

// Gives the tests the real screen as user agent and a scratch Windows directory, from which they
// read back PLOVJOB.INI and TFD.INI. The directory is a member, so it exists before SetUp and
// outlives TearDown.
class HostCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::UserAgent* screen = plat::ScreenUser();
    ASSERT_NE(screen, nullptr) << "the screen library does not open the display";
    plat::SetUserAgent(screen);
  }
  // The agent is set for the whole process, so it is taken away again even when a test stops at a
  // fatal assertion.
  void TearDown() override { plat::SetUserAgent(nullptr); }
  ScratchWindowsDir windows_;
};

// The sheet's tabs: the host's page, then the add-on's.
constexpr int OutputTab = 0, FaxTab = 1;

// Clicks the middle of the tab as a person would, so the sheet's own page switching runs. The tab
// is given by position, which ties OutputTab and FaxTab to the order of the pages.
void ShowTab(QWidget* page, int tab) {
  auto* bar = page->window()->findChild<QTabBar*>("tabs");
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

// The sheet is closed in three ways, and the saved resolution tells what was kept. Superfine is
// saved as 2: OK gives 2, Verkställ followed by Avbryt also gives 2, and Avbryt alone leaves 1.
struct SheetCase {
  const char* name;
  const char* closing;  // the sheet's button the person ends with
  bool applyFirst;      // Verkställ before it
  const char* savedResolution;
};

void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

class SettingsCommand : public HostCommand, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SettingsCommand, SavesWhatTheSheetKept) {
  const SheetCase& c = GetParam();
  // The add-on is linked into this program, so its module is looked up from the address of one of
  // its functions and its entry point is called by hand.
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&GetFuncTable)), ProcessAttach, nullptr);
  // Saved as a fax job: the fax page's controls take input.
  std::string error;
  std::optional<HostSettings> saved = LoadHostSettings(error);
  ASSERT_TRUE(saved) << error;
  // The settings are loaded, changed in this one field and saved whole, so the others keep their
  // loaded values. This happens before the command runs.
  saved->job.outputMode = 3;
  ASSERT_TRUE(SaveJobSettings(*saved, error)) << error;
  // The cast in the last return is needed: both returns of the lambda must deduce the same type,
  // and a bare nullptr would not.
  auto buttonOf = [](QWidget* page, const char* text) {
    for (QPushButton* button : page->window()->findChildren<QPushButton*>())
      if (button->text() == QString::fromUtf8(text)) return button;
    return static_cast<QPushButton*>(nullptr);
  };
  Person person;
  person.at(IDD_OUTPUT_PAGE, [](QWidget* w) { ShowTab(w, FaxTab); }).at(IDD_FAX_OPTIONS_PAGE, [](QWidget* w) {
    ClickOn(w, IDC_RESOLUTION_SUPERFINE);
  });
  // Steps run in the order they are added, so the optional Verkställ goes between the choice of
  // resolution and the closing button. It waits until the button is enabled, the sign that the
  // sheet has noticed the change.
  if (c.applyFirst)
    person.at(
        IDD_FAX_OPTIONS_PAGE, [&](QWidget* w) { QTest::mouseClick(buttonOf(w, "Verkställ"), Qt::LeftButton); },
        [&](QWidget* w) { return buttonOf(w, "Verkställ")->isEnabled(); });
  // The condition covers both paths. Without Verkställ it waits for the button to be enabled,
  // meaning the change is pending. After Verkställ it waits for it to be disabled again, meaning
  // the change has been applied.
  person.at(
      IDD_FAX_OPTIONS_PAGE, [&](QWidget* w) { QTest::mouseClick(buttonOf(w, c.closing), Qt::LeftButton); },
      [&](QWidget* w) { return buttonOf(w, "Verkställ")->isEnabled() != c.applyFirst; });
  std::ostringstream messages;
  EXPECT_EQ(RunSettingsCommand(GetFuncTable(), messages), 0) << messages.str();
  EXPECT_TRUE(person.finished());
  // The newlines on both sides make the search match a whole line, so a value such as 20 would not
  // pass for 2.
  EXPECT_NE(ReadBytes(windows_.file("PLOVJOB.INI")).find(c.savedResolution), std::string::npos)
      << ReadBytes(windows_.file("PLOVJOB.INI"));
}

INSTANTIATE_TEST_SUITE_P(Buttons, SettingsCommand,
                         ::testing::Values(SheetCase{"Ok", "OK", false, "\nFaxResolution=2\n"},
                                           SheetCase{"ApplyThenCancel", "Avbryt", true, "\nFaxResolution=2\n"},
                                           SheetCase{"Cancel", "Avbryt", false, "\nFaxResolution=1\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The host's page: the output mode chosen, the user ID set in the add-on's
// dialog for it (refused while empty), the fax page following the mode at
// once, and Return on a page pressing the sheet's OK.
TEST_F(HostCommand, SettingsSheetSwitchesTheModeAndSavesIt) {
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&GetFuncTable)), ProcessAttach, nullptr);
  QString boxCaption, boxText, userIdCaption;
  // Both start as the opposite of what is expected, so a step that never runs cannot make the test
  // pass.
  bool faxPageEnabledWhenNormal = true, faxPageEnabledWhenFax = false;
  Person person;
  // The steps follow the mode around the sheet. The fax page is looked at in the starting mode,
  // secure print is chosen to enable the user ID button, and the dialog is filled in. Then fax is
  // chosen, which disables that button again and enables the fax page.
  person.at(IDD_OUTPUT_PAGE, [](QWidget* w) { ShowTab(w, FaxTab); })
      .at(IDD_FAX_OPTIONS_PAGE,
          [&](QWidget* w) {
            faxPageEnabledWhenNormal = Control<QWidget>(w, IDC_RESOLUTION_FINE)->isEnabled();
            ShowTab(w, OutputTab);
          })
      .at(IDD_OUTPUT_PAGE, [](QWidget* w) { ClickOn(w, IDC_MODE_SECURE); })
      .at(
          IDD_OUTPUT_PAGE, [](QWidget* w) { ClickOn(w, IDC_USER_ID_SETTINGS); },
          [](QWidget* w) { return Control<QWidget>(w, IDC_USER_ID_SETTINGS)->isEnabled(); })
      .at(IDD_USER_ID_PASSWORD,
          [&](QWidget* w) {
            userIdCaption = w->window()->windowTitle();
            // OK with no user ID must bring up the message box. The next step is for the same
            // dialog again, which shows that the refusal left it open.
            ClickOn(w, plat::IDOK);
          })
      .atMessageBox([&](QMessageBox* box) {
        boxCaption = box->windowTitle();
        boxText = box->text();
        QTest::keyClick(box, Qt::Key_Return);
      })
      .at(IDD_USER_ID_PASSWORD,
          [](QWidget* w) {
            TypeInto(w, IDC_USER_ID, "anna");
            TypeInto(w, IDC_DOCUMENT_NAME, "Budget");
            QTest::keyClick(Control<QWidget>(w, IDC_DOCUMENT_NAME), Qt::Key_Return);
          })
      .at(
          IDD_OUTPUT_PAGE, [](QWidget* w) { ClickOn(w, IDC_MODE_FAX); },
          [](QWidget* w) { return Control<QLabel>(w, IDC_SHOWN_USER_ID)->text() == "anna"; })
      .at(
          IDD_OUTPUT_PAGE, [](QWidget* w) { ShowTab(w, FaxTab); },
          [](QWidget* w) { return !Control<QWidget>(w, IDC_USER_ID_SETTINGS)->isEnabled(); })
      .at(IDD_FAX_OPTIONS_PAGE, [&](QWidget* w) {
        faxPageEnabledWhenFax = Control<QWidget>(w, IDC_RESOLUTION_FINE)->isEnabled();
        QTest::keyClick(Control<QWidget>(w, IDC_RESOLUTION_FINE), Qt::Key_Return);
      });
  std::ostringstream messages;
  EXPECT_EQ(RunSettingsCommand(GetFuncTable(), messages), 0) << messages.str();
  EXPECT_TRUE(person.finished());
  EXPECT_EQ(userIdCaption, "Inställning av skyddad utskrift");
  EXPECT_EQ(boxCaption, "Felaktigt användar-ID");
  EXPECT_EQ(boxText, "Du måste ange ett användar-ID om du vill göra en skyddad utskrift eller provutskrift.");
  EXPECT_FALSE(faxPageEnabledWhenNormal);
  EXPECT_TRUE(faxPageEnabledWhenFax);
  const std::string saved = ReadBytes(windows_.file("PLOVJOB.INI"));
  // The user ID and document name were entered in secure mode but are expected in the file
  // although the sheet ended in fax mode, 3. Switching the mode must not drop them.
  for (const char* line : {"\nOutputMode=3\n", "\nUserID=anna\n", "\nDocumentName=Budget\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line << " in\n" << saved;
}

// The pictures with content: the real dialogs driven through a fax job and
// the phonebook, every step taken, on a copy of the phonebook.
TEST_F(HostCommand, ScenesPhotographTheDialogsWithTheirContent) {
  const std::string book = windows_.file("KONTOR.TFD");
  WriteBytes(book, Phonebook(EntryRecord("Berg", "0811") + EntryRecord("Ahl", "0822") +
                             GroupRecord("Kontor", {{"Berg", "0811"}, {"Ahl", "0822"}})));
  // Read back from the file, so the later comparison is between two reads of the same path.
  const std::string before = ReadBytes(book);
  std::string error;
  auto ui = LoadAddOnLibrary(PLOVUI_PATH, error);
  ASSERT_TRUE(ui) << error;
  ScratchFolder pictures;
  std::vector<std::string> failed;
  PhotographScenes(pictures.path(), *ui, {book, "Kontor", SAMPLE_PDF, PLOVRD_PATH}, failed);
  // The message after an expectation is evaluated on failure alone, so front() is not reached
  // while the list is empty.
  EXPECT_TRUE(failed.empty()) << failed.front();
  // The size limit catches a picture that was created but holds next to nothing. It says nothing
  // about what is in the picture.
  for (const char* picture : {"plovui-101.png", "plovui-600.png", "plovui-108.png", "plovui-106.png", "plovui-107.png"})
    EXPECT_GT(ReadBytes(pictures.file(picture)).size(), 1000u) << picture;
  EXPECT_EQ(ReadBytes(book), before);
  // Opening a phonebook by command records its path in TFD.INI, as the next test shows. Taking the
  // pictures must not change which phonebook is current.
  EXPECT_FALSE(plat::FileExists(plat::FromUtf8(windows_.file("TFD.INI"))));
}

TEST_F(HostCommand, PhonebookOpensTheNamedFileAndMakesItCurrent) {
  const std::string book = windows_.file("KONTOR.TFD");
  WriteBytes(book, Phonebook(EntryRecord("Berg", "0811") + EntryRecord("Ahl", "0822")));
  std::string error;
  auto ui = LoadAddOnLibrary(PLOVUI_PATH, error);
  ASSERT_TRUE(ui) << error;
  QStringList shown;
  Person person;
  person.at(IDD_PHONEBOOK, [&shown](QWidget* w) {
    shown = ShownItems(w, IDC_PHONEBOOK_LIST);
    ClickOn(w, plat::IDCANCEL);
  });
  std::ostringstream messages;
  EXPECT_EQ(RunPhonebookCommand(*ui, book, messages), 0) << messages.str();
  EXPECT_TRUE(person.finished());
  EXPECT_EQ(shown.size(), 2) << shown.join(", ").toStdString();
  // Searching backwards from position 0 can match at the very start alone, so this checks that
  // TFD.INI begins with the path of the book.
  EXPECT_EQ(ReadBytes(windows_.file("TFD.INI")).rfind(book, 0), 0u);
  // No step is planned for this call: a file that does not exist must be refused with 1 and a
  // message, without a dialog that would wait for an answer.
  EXPECT_EQ(RunPhonebookCommand(*ui, windows_.file("SAKNAS.TFD"), messages), 1);
  EXPECT_NE(messages.str().find("finns inte"), std::string::npos);
}

}  // namespace

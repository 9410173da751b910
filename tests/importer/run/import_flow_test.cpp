// The whole run of the program in this process: the caller is a dialog of
// the test, the user a StepUser.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "import_protocol.h"
#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovimp_ids.h"
#include "run/import_app.h"
#include "support/caller_dialog.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/user_scope.h"

namespace {

constexpr int Source = IDD_SOURCE, TypeList = IDC_SOURCE_TYPE, AutomaticCsv = IDC_AUTOMATIC_CSV,
              DefaultWab = IDC_DEFAULT_WAB, SourceHelp = IDC_SOURCE_HELP;

// Each test scripts the user's steps first and then calls Run, which returns what the caller
// dialog received. The Windows directory and the exchange folder are scratch folders, so a test
// can place settings or input files there before the run.
class ImportFlowTest : public ::testing::Test {
 protected:
  // Runs the program with the exchange file as its command tail (none when
  // withPath is false) and delivers what it posted.
  CallerLog Run(int callerTemplate, bool withPath = true) {
    // The caller dialog has to exist before the program starts, because the program takes its
    // caller from the foreground window. Without one it notifies nobody, as the last test shows.
    CallerDialog caller(callerTemplate);
    callerWnd = caller.wnd();
    CImportApp app;
    std::string program = "plovimp", path = exchange.file("DB120000.TMP");
    char* argv[] = {program.data(), path.data()};
    // With a count of 1 the program sees only its own name, although the path still stands in
    // argv.
    plat::RunApp(app, withPath ? 2 : 1, argv);
    // The program must hand the foreground back to the caller when its own dialogs are gone.
    EXPECT_EQ(plat::GetForegroundWindow(), caller.wnd());
    // The program posts its messages, so they wait in the queue until this call. Reading the log
    // earlier would miss them.
    plat::PumpMessages();
    return caller.log();
  }
  // No value means that the file does not exist, which the tests keep apart from a file that is
  // there but empty.
  std::optional<std::string> Exchange() const { return ReadBytesIfAny(exchange.file("DB120000.TMP")); }
  std::vector<std::u16string> BoxTexts() const {
    std::vector<std::u16string> texts;
    for (const auto& box : plat::TheJournal().messageBoxes) texts.push_back(box.text);
    return texts;
  }

  ScratchWindowsDir windows;
  ScratchFolder exchange;
  plat::StepUser user;
  // Holds a reference to user and so must be declared after it. Members are destroyed in reverse
  // order, which ends the scope while user still exists.
  UserScope scope{user};
  plat::Wnd callerWnd = plat::NoWnd;
};

// The box a run shows when it ends without records. A cancel in the source dialog is the exception
// and shows no box.
const std::u16string NothingImported = u"Ingen post importeras.";

TEST_F(ImportFlowTest, WithoutAddressBooksOnlyTheFileSourcesAreOffered) {
  // The step runs while the dialog is open, so the checks see its state before a click closes it.
  user.onDialog(Source, [](plat::Wnd d) {
    EXPECT_EQ(plat::inspect::Items(d, TypeList),
              (std::vector<std::u16string>{u"Semikolonavgränsade värden (CSV)", u"EWS-CSV data för kortnummer"}));
    // The first list entry, CSV, is the one in effect when the dialog opens, which is why the
    // automatic box shows and the address-book box does not.
    EXPECT_TRUE(plat::inspect::Visible(d, AutomaticCsv));
    EXPECT_FALSE(plat::inspect::Checked(d, AutomaticCsv));
    EXPECT_FALSE(plat::inspect::Visible(d, DefaultWab));
    EXPECT_EQ(plat::GetForegroundWindow(), d);
    plat::user::Click(d, SourceHelp);
    plat::user::Click(d, plat::IDCANCEL);
  });
  const CallerLog log = Run(RecipientCallerTemplate);
  // The caller is disabled once and enabled again once, in that order. A missing 1 would leave its
  // window locked after the run.
  EXPECT_EQ(log.enables, (std::vector<int>{0, 1}));
  // The command comes after a cancel just as after a successful import, so it does not tell
  // whether there is data. The exchange file does.
  EXPECT_EQ(log.commands, std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  EXPECT_FALSE(Exchange());
  EXPECT_TRUE(BoxTexts().empty());
  const auto& help = plat::TheJournal().help;
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].command, plat::HELP_CONTEXT);
  EXPECT_EQ(help[0].data, 15510u);
  EXPECT_TRUE(plat::ToUtf8(help[0].file).ends_with("/PLOVHELP.HLP"));
}

TEST_F(ImportFlowTest, AddressBooksAreOfferedWhenProfileAndLibrarySaySo) {
  // Takes the path of the module that contains SetSetting, a library that is certain to exist
  // because this process has it loaded.
  const std::string library =
      plat::ToUtf8(plat::GetModuleFileName(plat::ModuleOf(reinterpret_cast<const void*>(&plat::SetSetting))));
  // Both files must be in place before Run. This one goes with the messaging entry of the list,
  // the registry file with the WAB entry.
  windows.write("WIN.INI", "[Mail]\nMAPIX=1\n");
  windows.write("registry.reg",
                "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\WAB\\DLLPath]\n@=\"" + library + "\"\n");
  // Each address-book choice ends as a run that found nothing.
  user.onDialog(Source,
                [](plat::Wnd d) {
                  EXPECT_EQ(plat::inspect::Items(d, TypeList),
                            (std::vector<std::u16string>{
                                u"Adressbok för MS Messaging System", u"Adressbok för Windows (WAB)",
                                u"Semikolonavgränsade värden (CSV)", u"EWS-CSV data för kortnummer"}));
                  EXPECT_FALSE(plat::inspect::Visible(d, AutomaticCsv));
                  EXPECT_FALSE(plat::inspect::Visible(d, DefaultWab));
                  // Index 1 is the WAB entry here because all four sources are listed. In the
                  // tests without address books the same index is the speed-dial entry.
                  plat::user::Select(d, TypeList, {1});
                  EXPECT_TRUE(plat::inspect::Visible(d, DefaultWab));
                  EXPECT_TRUE(plat::inspect::Checked(d, DefaultWab));
                  // With the default address book unchecked the program asks for a WAB file, hence
                  // the file step that follows.
                  plat::user::SetCheck(d, DefaultWab, false);
                  plat::user::Click(d, plat::IDOK);
                })
      .chooseFile(std::nullopt)
      .answer(plat::IDOK);
  const CallerLog log = Run(PhonebookCallerTemplate);
  EXPECT_EQ(log.commands, std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  ASSERT_EQ(plat::TheJournal().fileDialogs.size(), 1u);
  const plat::FileDialogRequest& request = plat::TheJournal().fileDialogs[0].request;
  EXPECT_EQ(request.title, u"Importera WAB-fil");
  // The file dialog belongs to the caller and not to the source dialog, which has already been
  // closed with OK.
  EXPECT_EQ(request.owner, callerWnd);
  EXPECT_EQ(request.filters, (std::vector<std::pair<std::u16string, std::u16string>>{
                                 {u"Adressbok för Windows (*.WAB)", u"*.wab"}, {u"Alla filer (*.*)", u"*.*"}}));
  EXPECT_EQ(request.flags,
            plat::OFN_HIDEREADONLY | plat::OFN_PATHMUSTEXIST | plat::OFN_FILEMUSTEXIST | plat::OFN_LONGNAMES);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{NothingImported});
  EXPECT_EQ(plat::TheJournal().messageBoxes[0].caption, u"Importera data om faxmottagare");
  EXPECT_EQ(plat::TheJournal().messageBoxes[0].owner, callerWnd);
}

TEST_F(ImportFlowTest, CsvImportWritesShortRecords) {
  // Three rows for three situations: a name with a number, a number without a name, and a name
  // without a number. The first two reach the file, Bo does not.
  const std::u16string csv = exchange.write("lista.csv", "Namn,Fax\nAnna,08-1\n,555\nBo,\n");
  user.onDialog(Source,
                [](plat::Wnd d) {
                  plat::user::SetCheck(d, AutomaticCsv, true);
                  plat::user::Click(d, plat::IDOK);
                })
      .chooseFile(csv)
      .onDialog(IDD_CSV_SELECT,
                [](plat::Wnd d) {
                  plat::user::Select(d, IDC_CANDIDATE_LIST, {0, 1, 2});
                  plat::user::Click(d, IDC_ADD_CHOSEN);
                  plat::user::Click(d, plat::IDOK);
                })
      .onDialog(IDD_CONFIRM, [](plat::Wnd d) {
        // The counts are read while the dialog is open and must fit the file written after OK: two
        // records kept, one row left out.
        EXPECT_EQ(plat::inspect::Text(d, IDC_EVALUATED_COUNT), u"2");
        EXPECT_EQ(plat::inspect::Text(d, IDC_REJECTED_COUNT), u"1");
        EXPECT_EQ(plat::inspect::Text(d, IDC_VALID_COUNT), u"2");
        plat::user::Click(d, plat::IDOK);
      });
  const CallerLog log = Run(RecipientCallerTemplate);
  EXPECT_EQ(log.commands, std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(plat::TheJournal().fileDialogs.at(0).request.title, u"Importera CSV-fil");
  // The count is four bytes, low byte first, and needs the explicit length because of its zeros.
  // Then each record has two fields of 31 bytes padded with zeros: 4 + 27 for Anna and for 08-1,
  // 31 for the empty name, 3 + 28 for 555. That makes 4 + 2 * 62 = 128 bytes.
  const std::string expected = std::string("\x02\0\0\0", 4) + "Anna" + std::string(27, '\0') + "08-1" +
                               std::string(27, '\0') + std::string(31, '\0') + "555" + std::string(28, '\0');
  EXPECT_EQ(Exchange(), expected);
}

TEST_F(ImportFlowTest, EveryEndWithoutAFileSaysSoAndNotifies) {
  // The header has no fax column, only Telefon, which is what makes the automatic CSV reader give
  // up.
  const std::u16string noFax = exchange.write("telefon.csv", "Namn,Telefon\nAnna,1\n");
  const std::u16string list = exchange.write("lista.csv", "Namn,Fax\nAnna,1\n");
  // Leaves the automatic box unchecked, so the field mapping dialog comes after the file has been
  // chosen.
  const auto chooseCsv = [](plat::Wnd d) { plat::user::Click(d, plat::IDOK); };
  const auto chooseAutomaticCsv = [](plat::Wnd d) {
    plat::user::SetCheck(d, AutomaticCsv, true);
    plat::user::Click(d, plat::IDOK);
  };
  const auto chooseSpeedDial = [](plat::Wnd d) {
    plat::user::Select(d, TypeList, {1});
    plat::user::Click(d, plat::IDOK);
  };
  const auto addAll = [](plat::Wnd d) {
    plat::user::Select(d, IDC_REJECTED_COUNT, {0});
    plat::user::Click(d, IDC_FINAL_LIST);
    plat::user::Click(d, plat::IDOK);
  };
  // One way to end without a file: the user's steps, the command the caller still gets, and the
  // message boxes in the order they appear.
  struct Case {
    const char* what;
    std::function<void(plat::StepUser&)> steps;
    int command;
    std::vector<std::u16string> boxes;
  };
  const Case cases[] = {
      {"file dialog cancelled (speed dial)",
       [&](plat::StepUser& u) { u.onDialog(Source, chooseSpeedDial).chooseFile(std::nullopt).answer(plat::IDOK); },
       IDM_IMPORT_WHOLE_ENTRIES,
       {NothingImported}},
      {"reader error",
       [&](plat::StepUser& u) {
         // Two answers for two boxes: the reader's own message, which names the file, and then the
         // general one.
         u.onDialog(Source, chooseAutomaticCsv).chooseFile(noFax).answer(plat::IDOK).answer(plat::IDOK);
       },
       IDM_IMPORT_NAME_NUMBER,
       {u"Det gick inte att hitta faxnummer i " + noFax + u".\nIngen post importeras.", NothingImported}},
      {"not a speed-dial export",
       [&](plat::StepUser& u) {
         // The list is a valid CSV file for the other source, but its header is not that of a
         // speed-dial export. The command still follows the chosen source and not the outcome.
         u.onDialog(Source, chooseSpeedDial).chooseFile(list).answer(plat::IDOK).answer(plat::IDOK);
       },
       IDM_IMPORT_WHOLE_ENTRIES,
       {u"Ogiltigt EWS CSV-dataformat för kortnummer!\nDet går inte att importera data från " + list + u".",
        NothingImported}},
      {"field mapping cancelled",
       [&](plat::StepUser& u) {
         u.onDialog(Source, chooseCsv)
             .chooseFile(list)
             .onDialog(IDD_FIELD_MAP, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); })
             .answer(plat::IDOK);
       },
       IDM_IMPORT_NAME_NUMBER,
       {NothingImported}},
      {"selection cancelled",
       [&](plat::StepUser& u) {
         u.onDialog(Source, chooseAutomaticCsv)
             .chooseFile(list)
             .onDialog(IDD_CSV_SELECT, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); })
             .answer(plat::IDOK);
       },
       IDM_IMPORT_NAME_NUMBER,
       {NothingImported}},
      {"confirmation cancelled",
       [&](plat::StepUser& u) {
         u.onDialog(Source, chooseAutomaticCsv)
             .chooseFile(list)
             .onDialog(IDD_CSV_SELECT, addAll)
             .onDialog(IDD_CONFIRM, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); })
             .answer(plat::IDOK);
       },
       IDM_IMPORT_NAME_NUMBER,
       {NothingImported}},
  };
  for (const Case& c : cases) {
    // Each case gets its own user, so steps left over from one case cannot answer the dialogs of
    // the next.
    plat::StepUser caseUser;
    c.steps(caseUser);
    CallerLog log;
    {
      // The scope covers just the run. The log is declared outside the block because the checks
      // below need it after the scope has ended.
      UserScope caseScope(caseUser, c.what);
      log = Run(RecipientCallerTemplate);
    }
    EXPECT_EQ(log.commands, std::vector<int>{c.command}) << c.what;
    EXPECT_EQ(log.enables, (std::vector<int>{0, 1})) << c.what;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.what;
    // All cases share one exchange path, so a file written by mistake would also show in the cases
    // after it.
    EXPECT_FALSE(Exchange()) << c.what;
  }
}

TEST_F(ImportFlowTest, WithoutACommandTailNothingIsWritten) {
  const std::u16string list = exchange.write("lista.csv", "Namn,Fax\nAnna,1\n");
  // The user goes through every dialog and confirms with OK, so the missing path is the only
  // reason for the run to end with nothing imported.
  user.onDialog(Source,
                [](plat::Wnd d) {
                  plat::user::SetCheck(d, AutomaticCsv, true);
                  plat::user::Click(d, plat::IDOK);
                })
      .chooseFile(list)
      .onDialog(IDD_CSV_SELECT,
                [](plat::Wnd d) {
                  plat::user::Click(d, IDC_ADD_CHOSEN);
                  plat::user::Click(d, plat::IDOK);
                })
      .onDialog(IDD_CONFIRM, [](plat::Wnd d) { plat::user::Click(d, plat::IDOK); })
      .answer(plat::IDOK);
  const CallerLog log = Run(PhonebookCallerTemplate, false);
  EXPECT_EQ(log.commands, std::vector<int>{IDM_IMPORT_NAME_NUMBER});
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{NothingImported});
  EXPECT_FALSE(Exchange());
}

TEST_F(ImportFlowTest, WithoutAForegroundWindowThereIsNoCaller) {
  user.onDialog(Source, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  // Run is not used here because it would open a caller dialog. The program must still show its
  // source dialog and return 0.
  CImportApp app;
  std::string program = "plovimp";
  char* argv[] = {program.data()};
  ASSERT_EQ(plat::GetForegroundWindow(), plat::NoWnd);
  EXPECT_EQ(plat::RunApp(app, 1, argv), 0);
  // Zero messages delivered shows that nothing was posted when there is no window to post to.
  EXPECT_EQ(plat::PumpMessages(), 0);
}

}  // namespace

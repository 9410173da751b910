// F1 pressed on the X server in a dialog of the UI add-on opens the help page
// of the dialog's context in the help window, beside the dialog and wholly on
// the screen; on a page of the property sheet the focused control's context.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTextBrowser>

#include "comm_dialog/comm_dialog.h"
#include "dialog_support/recipient_list_state.h"
#include "document_events/fax_prompt_dialog.h"
#include "driver/host_context.h"
#include "driver/job_data.h"
#include "driver/page_service.h"
#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "host_records.h"
#include "option_pages/fax_pages.h"
#include "addon_on_screen.h"
#include "person.h"
#include "phonebook_dialogs/entry_dialog.h"
#include "phonebook_dialogs/phonebook_dialog.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/pages.h"
#include "plat/screen.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "recipient_dialog/recipient_dialog.h"
#include "resources/plovui_ids.h"
#include "support/scratch_folder.h"
#include "x_input.h"

namespace {

using namespace screen_test;

// Used as the condition of a step that presses F1: keys sent through the X server go to the window
// that has the focus, not to a chosen widget, so the dialog must be active first.
bool HasTheKeyboard(QWidget* w) { return w->window()->isActiveWindow(); }

// One dialog to open, with the help it must lead to. The caption finds the window on the X server,
// while the heading is compared with the start of the help text. The two can differ: the entry
// dialog is titled "Ny enskild post" and its page begins "Enskild post".
struct F1Case {
  const char* name;
  int dialogId;
  plat::DialogProc proc;
  const char* caption;  // how the window's title begins
  int closeId;
  unsigned context;
  const char* heading;  // the page's first words
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const F1Case& c, std::ostream* out) { *out << c.name; }

// Serves the parameterized test and the plain TEST_F on the property sheet alike. GetParam is
// valid in the former alone, so the shared members here must not call it.
class HelpByF1 : public AddOnOnTheScreen, public ::testing::WithParamInterface<F1Case> {
 protected:
  void SetUp() override {
    AddOnOnTheScreen::SetUp();
    ASSERT_TRUE(keys_.error().empty()) << "no X input: " << keys_.error();
  }
  void TearDown() override {
    // The help window is separate from the dialog and may still be up when the test ends. Left
    // showing, it could satisfy HelpOpenedAt in a later test before F1 has had any effect.
    if (QTextBrowser* help = ShownHelp()) help->hide();
    AddOnOnTheScreen::TearDown();
  }
  // After F1: the help window shows the context's page beside the dialog.
  void expectHelpBeside(QWidget* dialog, unsigned context, const char* heading) {
    // A fatal assertion leaves this helper but not the step that called it, so the caller still
    // goes on to close the dialog.
    QTextBrowser* help = ShownHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->property("plovHelpContext").toULongLong(), context);
    EXPECT_TRUE(help->toPlainText().startsWith(QString::fromUtf8(heading))) << help->toPlainText().toStdString();
    // The available geometry leaves out panels and docks, and the frame geometry includes the
    // title bar and borders. Windows that merely touch do not intersect, so help placed edge to
    // edge with the dialog passes.
    const QRect screen = dialog->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(help->frameGeometry())) << "the help window is partly off the screen";
    EXPECT_FALSE(help->frameGeometry().intersects(dialog->frameGeometry()))
        << "the help window covers its dialog: " << help->frameGeometry().x() << "," << help->frameGeometry().y() << " "
        << help->frameGeometry().width() << "x" << help->frameGeometry().height() << " over "
        << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y() << " " << dialog->frameGeometry().width()
        << "x" << dialog->frameGeometry().height();
  }
  XInput keys_;
};

// Polled as a step's condition, so it has to give false, not fail, while there is no help window
// or it still shows another context.
bool HelpOpenedAt(unsigned context) {
  QTextBrowser* help = ShownHelp();
  return help && help->property("plovHelpContext").toULongLong() == context;
}

TEST_P(HelpByF1, OpensTheDialogsPageBesideIt) {
  const F1Case& c = GetParam();
  QWidget* window = nullptr;
  Person person;
  person
      .at(
          c.dialogId,
          [&](QWidget* w) {
            // Kept for the second step, which measures the help window against the same top-level
            // window.
            window = w->window();
            ASSERT_TRUE(keys_.focus(keys_.windowTitledFrom(c.caption)));
            keys_.press("F1");
          },
          HasTheKeyboard)
      .at(
          c.dialogId,
          [&](QWidget* w) {
            expectHelpBeside(window, c.context, c.heading);
            // Closing comes last in the step: it ends the modal loop, and the dialog's geometry is
            // needed for the checks before it.
            ClickOn(w, c.closeId);
          },
          [&](QWidget*) { return HelpOpenedAt(c.context); });
  plat::DialogBoxParam(moduleInstance, c.dialogId, plat::NoWnd, c.proc, 0);
  EXPECT_TRUE(person.finished());
  // The journal is checked as well as the window: its first help entry must carry the dialog's
  // context. The assertion guards the call to front(), which is undefined on an empty list.
  ASSERT_FALSE(plat::TheJournal().help.empty());
  EXPECT_EQ(plat::TheJournal().help.front().data, c.context);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, HelpByF1,
    ::testing::Values(
        F1Case{"Recipients", IDD_RECIPIENTS, RecipientDlgProc, "Faxmottagare", plat::IDCANCEL, 15500, "Faxmottagare"},
        F1Case{"CommunicationSettings", IDD_COMM_SETTINGS, CommDlgProc, "Kommunikationsinställning", plat::IDCANCEL,
               15508, "Kommunikationsinställning"},
        F1Case{"FaxPrompt", IDD_FAX_PROMPT, FaxPromptDlgProc, "Bekräfta faxjobb", IDC_PROMPT_CANCEL, 15609,
               "Bekräfta faxjobb"},
        F1Case{"Phonebook", IDD_PHONEBOOK, PhonebookDlgProc, "Faxbok", plat::IDCANCEL, 115, "Faxbok"},
        F1Case{"Entry", IDD_ENTRY, EditDBInfoDlgProc, "Ny enskild post", plat::IDCANCEL, 15601, "Enskild post"}),
    [](const auto& info) { return std::string(info.param.name); });

// On the sheet: F1 in a control of the page gives the control's context, F1
// on the sheet's own buttons the page's.
TEST_F(HelpByF1, OnTheSheetTheFocusedControlsContextElseThePages) {
  HostAddOnList list(HostServices());
  list.add(GetFuncTable());
  JobData job(list);
  // The job is prepared before the pages are built from its bytes: the fax page is offered and the
  // output mode is fax.
  job.printerSettings()->faxPageOffered = 1;
  job.faxDocSettings()->outputMode = OutputModeFax;
  Person person;
  person
      .at(
          IDD_FAX_OPTIONS_PAGE,
          [&](QWidget* w) {
            // The three steps form a chain through the contexts. F1 with the focus on this control
            // must give 214, which releases the second step. F1 on the sheet's OK button must then
            // give 111, the page's own context, which releases the Escape that closes the sheet.
            ClickOn(w, IDC_SEND_HEADER);  // the focus in the page
            ASSERT_TRUE(keys_.focus(keys_.window("Egenskaper för skrivare")));
            keys_.press("F1");
          },
          HasTheKeyboard)
      .at(
          IDD_FAX_OPTIONS_PAGE,
          [&](QWidget* w) {
            // The sheet's OK button: a click without letting go gives it the focus.
            auto* ok = w->window()->findChild<QWidget*>(QString::number(plat::IDOK));
            ASSERT_NE(ok, nullptr);
            ok->setFocus(Qt::MouseFocusReason);
            keys_.press("F1");
          },
          [](QWidget*) { return HelpOpenedAt(214); })
      .at(
          IDD_FAX_OPTIONS_PAGE, [&](QWidget*) { keys_.press("Escape"); }, [](QWidget*) { return HelpOpenedAt(111); });
  PageSheet sheet;
  // The callback fills the sheet that ShowPageSheet then displays, so it has to succeed first.
  // Both get the same context and the same job bytes.
  ASSERT_EQ(AddOnPagesCallback(list.context(), &sheet, job.bytes().data()), 1);
  ShowPageSheet(plat::NoWnd, sheet, plat::pages::DocumentSheet, list.context(), job.bytes());
  EXPECT_TRUE(person.finished());
}

}  // namespace

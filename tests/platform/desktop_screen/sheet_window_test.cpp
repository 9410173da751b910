// The property sheet as a window: its pages as tabs, F1 on a control opens
// the help page of the control's context, and a context without a page says
// so in the help window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTextBrowser>
#include <QtTest/QTest>

#include "frame/addon_entry.h"
#include "option_pages/fax_pages.h"
#include "driver/host_context.h"
#include "driver/job_data.h"
#include "driver/page_service.h"
#include "person.h"
#include "plat/agent.h"
#include "plat/pages.h"
#include "plat/screen.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "resources/plovui_ids.h"

namespace {

using namespace screen_test;

bool HelpShows(const char* text) {
  QTextBrowser* help = ShownHelp();
  return help && help->toPlainText().contains(QString::fromUtf8(text));
}

TEST(SheetWindow, PagesAsTabsAndHelpByF1) {
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&AddOnPageProc)), ProcessAttach, nullptr);
  HostAddOnList list(HostServices());
  list.add(GetFuncTable());
  JobData job(list);
  job.printerSettings()->faxPageOffered = 1;
  job.faxDocSettings()->outputMode = OutputModeFax;
  plat::TheJournal().clear();
  plat::UserAgent* screen = plat::ScreenUser();
  ASSERT_NE(screen, nullptr) << "the screen library does not open the display";
  plat::SetUserAgent(screen);

  QStringList tabs;
  Person person;
  person
      // F1 on "Fin - 200 x 200 dpi": the help of the resolutions.
      .at(IDD_FAX_OPTIONS_PAGE,
          [](QWidget* w) { QTest::keyClick(Control<QWidget>(w, IDC_RESOLUTION_FINE), Qt::Key_F1); })
      // A help request for a context without a page, then a click that the
      // screen follows up.
      .at(
          IDD_FAX_OPTIONS_PAGE,
          [](QWidget* w) {
            plat::WinHelp(plat::NoWnd, u"/nowhere/PLOVHELP.HLP", plat::HELP_CONTEXT, 4711);
            ClickOn(w, IDC_RESOLUTION_SUPERFINE);
          },
          [](QWidget*) { return HelpShows("Välj upplösningen"); })
      .at(
          IDD_FAX_OPTIONS_PAGE,
          [&tabs](QWidget* w) {
            auto* bar = w->window()->findChild<QTabBar*>("tabs");
            for (int i = 0; i < bar->count(); ++i) tabs << bar->tabText(i);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
          },
          [](QWidget*) { return HelpShows("har inget avsnitt 4711"); })
      .at(IDD_ABOUT_PAGE, [](QWidget* w) { QTest::keyClick(w->window(), Qt::Key_Escape); });

  PageSheet sheet;
  ASSERT_EQ(AddOnPagesCallback(list.context(), &sheet, job.bytes().data()), 1);
  EXPECT_EQ(ShowPageSheet(plat::NoWnd, sheet, plat::pages::DocumentSheet, list.context(), job.bytes()), plat::IDCANCEL);
  plat::SetUserAgent(nullptr);
  EXPECT_TRUE(person.finished());
  EXPECT_EQ(tabs, (QStringList{"Faxalternativ", "Om"}));
  ASSERT_FALSE(plat::TheJournal().help.empty());
  EXPECT_EQ(plat::TheJournal().help[0].data, 212u);
}

}  // namespace

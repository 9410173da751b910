// The recipient dialog as a window: what the person types, clicks and
// presses reaches the dialog as the platform's user actions, and the window
// shows what the dialog made of it.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "frame/addon_entry.h"
#include "host_records.h"
#include "frame/module_instance.h"
#include "addon_on_screen.h"
#include "person.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/screen.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/window.h"
#include "recipient_dialog/recipient_dialog.h"
#include "resources/plovui_ids.h"
#include "support/scratch_folder.h"
#include "dialog_support/recipient_list_state.h"

extern char** environ;

namespace {

using namespace screen_test;

// What the recipient dialog ends with when it is cancelled.
constexpr plat::LResult Cancelled = 0;

class RecipientWindow : public AddOnOnTheScreen {
 protected:
  plat::LResult Run() { return plat::DialogBoxParam(moduleInstance, IDD_RECIPIENTS, plat::NoWnd, RecipientDlgProc, 0); }
  static int FocusedControl() { return plat::GetDlgCtrlID(plat::GetFocus()); }
};

TEST_F(RecipientWindow, RefusedCharacterBeepsAndNeverShows) {
  Person person;
  person.at(IDD_RECIPIENTS, [](QWidget* w) { TypeInto(w, IDC_NUMBER, "12,3"); })
      .at(
          IDD_RECIPIENTS, [](QWidget* w) { QTest::keyClick(Control<QWidget>(w, IDC_NUMBER), Qt::Key_Escape); },
          [](QWidget* w) { return Control<QLineEdit>(w, IDC_NUMBER)->text() == "123"; });
  EXPECT_EQ(Run(), Cancelled);
  EXPECT_TRUE(person.finished());
  EXPECT_EQ(plat::TheJournal().beeps.size(), 1u);
}

TEST_F(RecipientWindow, MessageBoxIsAnsweredByClickingItsButton) {
  QStringList buttons;
  Person person;
  person.at(IDD_RECIPIENTS, [](QWidget* w) { ClickOn(w, plat::IDOK); })
      .atMessageBox([&buttons](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
      })
      .at(IDD_RECIPIENTS, [](QWidget* w) { ClickOn(w, plat::IDCANCEL); });
  EXPECT_EQ(Run(), Cancelled);
  EXPECT_TRUE(person.finished());
  ASSERT_EQ(plat::TheJournal().messageBoxes.size(), 1u);
  EXPECT_EQ(plat::TheJournal().messageBoxes[0].answer, plat::IDOK);
  EXPECT_EQ(plat::TheJournal().messageBoxes[0].caption, u"Faxjobb");
  EXPECT_EQ(buttons, QStringList{"OK"});
}

TEST_F(RecipientWindow, MnemonicReturnAndEscape) {
  Person person;
  person
      // Alt+F: the label "&Faxnummer:" gives the focus to its field.
      // Mnemonics need the window to be the active one.
      .at(
          IDD_RECIPIENTS,
          [](QWidget* w) { QTest::keyClick(Control<QWidget>(w, IDC_RECIPIENT_NAME), Qt::Key_F, Qt::AltModifier); },
          [](QWidget* w) { return w->window()->isActiveWindow(); })
      .at(
          IDD_RECIPIENTS, [](QWidget* w) { QTest::keyClick(Control<QWidget>(w, IDC_NUMBER), Qt::Key_Return); },
          [](QWidget*) { return FocusedControl() == IDC_NUMBER; })
      // Return clicked the default button, OK: with no recipient, a box says so.
      .atMessageBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); })
      .at(IDD_RECIPIENTS, [](QWidget* w) { QTest::keyClick(Control<QWidget>(w, IDC_NUMBER), Qt::Key_Escape); });
  EXPECT_EQ(Run(), Cancelled);
  EXPECT_TRUE(person.finished());
  ASSERT_EQ(plat::TheJournal().messageBoxes.size(), 1u);
  EXPECT_EQ(plat::TheJournal().messageBoxes[0].caption, u"Faxjobb");
}

// Keys typed faster than the model follows: those after a Tab reach the
// field the Tab moves to, as on the original system, not the widget that
// still has the toolkit's focus.
TEST_F(RecipientWindow, KeysTypedAheadFollowTheFocus) {
  QString name, number;
  Person person;
  person
      .at(
          IDD_RECIPIENTS, [](QWidget* w) { ClickOn(w, IDC_RECIPIENT_NAME); },
          [](QWidget* w) { return w->window()->isActiveWindow(); })
      .at(
          IDD_RECIPIENTS,
          [](QWidget*) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClicks(focused, "Anna");
            QTest::keyClick(focused, Qt::Key_Tab);
            QTest::keyClicks(focused, "0812");
          },
          [](QWidget* w) {
            return FocusedControl() == IDC_RECIPIENT_NAME &&
                   QApplication::focusWidget() == Control<QWidget>(w, IDC_RECIPIENT_NAME);
          })
      .at(
          IDD_RECIPIENTS,
          [&](QWidget* w) {
            name = Control<QLineEdit>(w, IDC_RECIPIENT_NAME)->text();
            number = Control<QLineEdit>(w, IDC_NUMBER)->text();
            ClickOn(w, plat::IDCANCEL);
          },
          [](QWidget* w) { return Control<QLineEdit>(w, IDC_NUMBER)->text().size() == 4; });
  EXPECT_EQ(Run(), Cancelled);
  EXPECT_TRUE(person.finished());
  EXPECT_EQ(name, "Anna");
  EXPECT_EQ(number, "0812");
}

// Another process (here the caller program the desktop's tests use, which
// does to its caller what the import program does) disables the window
// while the person is at it, enables it again and posts its command: the
// window follows at once, without any input of the person.
TEST_F(RecipientWindow, AnotherProcessDisablesAndEnablesTheWindowLive) {
  pid_t caller = 0;
  int status = -1;
  Person person;
  person
      .at(IDD_RECIPIENTS,
          [&caller](QWidget*) {
            const char* argv[] = {DESKTOP_CALLER, nullptr};
            ASSERT_EQ(posix_spawn(&caller, DESKTOP_CALLER, nullptr, nullptr, const_cast<char**>(argv), environ), 0);
          })
      .sees("the window disabled by the caller",
            [] {
              QWidget* window = DialogWindow(IDD_RECIPIENTS);
              return window && !window->isEnabled();
            })
      // The caller enables the window again and posts its command before it
      // ends; only then may the person close the dialog.
      .sees("the window enabled again by the caller",
            [] {
              QWidget* window = DialogWindow(IDD_RECIPIENTS);
              return window && window->isEnabled();
            })
      .sees("the caller ended", [&caller, &status] { return waitpid(caller, &status, WNOHANG) == caller; })
      .at(IDD_RECIPIENTS, [](QWidget* w) { ClickOn(w, plat::IDCANCEL); });
  EXPECT_EQ(Run(), Cancelled);
  EXPECT_TRUE(person.finished());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace

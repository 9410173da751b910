// A dialog that comes up as another ends takes the ended one's window over
// when both want the same kind of window: the window must then be the new
// dialog's in every way (caption, size, keys, close box), and a dialog that
// wants another kind gets a window of its own. One of the same template
// takes over the view in it as well: nothing the person left there stays.
// A dialog opened again over its owner is shown again in the window put
// away, over the owner and with the keyboard. An ended dialog leaves the
// screen at once, while the process goes on with other work.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QtTest/QTest>

#include <cstdlib>
#include <iterator>
#include <string>

#include "person.h"
#include "x_input.h"
#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/screen.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"

namespace {

using namespace plat;
using namespace screen_test;

// Opens modal dialogs one after another on a real display and compares the windows and views they
// get. DialogBoxParam blocks, so a Person is given its steps beforehand; each step waits for its
// template's dialog to be ready, acts on it and stores what it saw in the test's locals. The
// assertions come after the dialogs have ended, and first require that the person finished, since
// otherwise those locals hold only their starting values.
constexpr int FirstTemplate = 960, NextWithCloseBox = 961, NextWithout = 962, Entries = 963, Owner = 964;
constexpr int NameField = 100, NameList = 101, OpenEntries = 102;

const ControlTemplate closeButton[] = {
    {ControlKind::PushButton, IDCANCEL, u"Stäng", WS_VISIBLE | WS_TABSTOP, 7, 7, 50, 14}};
const ControlTemplate entryControls[] = {
    {ControlKind::Edit, NameField, u"", WS_VISIBLE | WS_TABSTOP, 7, 7, 120, 12},
    {ControlKind::ListBox, NameList, u"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL, 7, 24, 120, 60},
    {ControlKind::PushButton, IDCANCEL, u"Stäng", WS_VISIBLE | WS_TABSTOP, 7, 90, 50, 14}};
const ControlTemplate ownerControls[] = {
    {ControlKind::PushButton, OpenEntries, u"Poster...", WS_VISIBLE | WS_TABSTOP, 7, 7, 60, 14},
    {ControlKind::PushButton, IDCANCEL, u"Stäng", WS_VISIBLE | WS_TABSTOP, 7, 30, 60, 14}};
// The first two share their style but differ in caption and size, so a window can pass from one to
// the other and leftovers show. NextWithout lacks WS_SYSMENU and so wants another kind of window.
const DialogTemplate dialogs[] = {
    {FirstTemplate, u"Första", u"MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 200, 100, closeButton, 1},
    {NextWithCloseBox, u"Nästa", u"MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 150, 60, closeButton, 1},
    {NextWithout, u"Utan stängningsruta", u"MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, 0, 0, 120, 80, closeButton, 1},
    {Entries, u"Poster", u"MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 140, 110, entryControls, 3},
    {Owner, u"Ägare", u"MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 260, 180, ownerControls, 2},
};
const ResourceTable resources{dialogs, std::size(dialogs), nullptr, 0, nullptr, 0};

// The button, the close box and Escape are all expected to end a dialog through this one command.
LResult CloseOnCancel(Wnd dialog, unsigned msg, WParam wParam, LParam) {
  if (msg == WM_COMMAND && LoWord(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
  return msg == WM_INITDIALOG || msg == WM_COMMAND;
}

// The entries dialog of one round: its list filled with the round's names,
// the round's row selected (below the rows in sight), its field empty.
LResult FillEntries(Wnd dialog, unsigned msg, WParam wParam, LParam lParam) {
  if (msg == WM_INITDIALOG) {
    const int round = static_cast<int>(lParam);
    // The rounds differ in everything that could be left behind: 200 rows with row 150 selected in
    // the first, 30 rows with row 25 selected in the second.
    for (int row = 0; row < (round == 1 ? 200 : 30); ++row) {
      std::u16string name = (round == 1 ? u"Första " : u"Andra ") + plat::FromUtf8(std::to_string(row));
      SendDlgItemMessage(dialog, NameList, LB_ADDSTRING, 0, reinterpret_cast<LParam>(name.c_str()));
    }
    SendDlgItemMessage(dialog, NameList, LB_SETCURSEL, round == 1 ? 150 : 25, 0);
    SetFocus(GetDlgItem(dialog, NameField));
    return 0;  // the focus is set
  }
  return CloseOnCancel(dialog, msg, wParam, lParam);
}

// A step's window is ready once it has the keyboard.
bool HasTheKeyboard(QWidget* w) { return w->window()->isActiveWindow(); }

// Opens the entries dialog over itself, a new round each time.
LResult OpenEntriesOver(Wnd dialog, unsigned msg, WParam wParam, LParam lParam) {
  // Static, so the count goes on from one click to the next: the first opening gets round 1, the
  // second round 2.
  static int round = 0;
  if (msg == WM_COMMAND && LoWord(wParam) == OpenEntries) {
    // Returns only when the entries dialog has ended; until then the owner's procedure is still
    // inside this message.
    DialogBoxParam(GetDialogInstance(dialog), Entries, dialog, FillEntries, ++round);
    return 1;
  }
  return CloseOnCancel(dialog, msg, wParam, lParam);
}

TEST(DialogViewTest, ADialogOpenedAgainOverItsOwnerIsShownAgainOverItWithTheKeyboard) {
  OnTheScreen on(resources);
  ASSERT_NE(on.screen, nullptr) << "the screen library does not open the display";
  XInput keys;
  ASSERT_TRUE(keys.error().empty()) << "no X input: " << keys.error();

  QWidget* ownerWindow = nullptr;
  QWidget* firstWindow = nullptr;
  QWidget* nextView = nullptr;
  bool putAway = false;
  QPoint offCentre;
  Person person;
  person
      .at(
          Owner,
          [&](QWidget* w) {
            // Kept for the later step that measures the reopened dialog's position against the
            // owner.
            ownerWindow = w->window();
            ClickOn(w, OpenEntries);
          },
          HasTheKeyboard)
      .at(
          Entries,
          [&](QWidget* w) {
            firstWindow = w->window();
            ClickOn(w, IDCANCEL);
          },
          HasTheKeyboard)
      .at(
          Owner,
          [&](QWidget* w) {
            // The owner has the keyboard again at this point, so the ended dialog must already be
            // hidden. Its window object is expected to live on, as the next opening shows it
            // again.
            putAway = firstWindow && !firstWindow->isVisible();
            ClickOn(w, OpenEntries);
          },
          HasTheKeyboard)
      .at(
          Entries,
          [&](QWidget* w) {
            // The step's condition accepts only the first dialog's window. Were a new one made,
            // the step would never run and finished() would report it. Typed keys travel through
            // the X server and arrive later, so a separate step waits for the text before the
            // dialog is closed.
            nextView = w;
            offCentre = w->window()->frameGeometry().center() - ownerWindow->frameGeometry().center();
            // Typed on the X server: only the window with its keyboard gets it.
            keys.type("ny");
          },
          [&](QWidget* w) { return w->window() == firstWindow && HasTheKeyboard(w); })
      .sees(
          "the name typed into the field shown again",
          [&] { return nextView && Control<QLineEdit>(nextView, NameField)->text() == QStringLiteral("ny"); },
          [&] { ClickOn(nextView, IDCANCEL); })
      .at(
          Owner, [](QWidget* w) { ClickOn(w, IDCANCEL); }, HasTheKeyboard);

  EXPECT_EQ(DialogBoxParam(on.self, Owner, NoWnd, OpenEntriesOver, 0), IDCANCEL);
  ASSERT_TRUE(person.finished());
  EXPECT_TRUE(putAway) << "the ended dialog's window stayed on the screen over its owner";
  // One pixel is allowed for, as centring one frame on another with an odd difference in size
  // cannot come out exact.
  EXPECT_LE(std::abs(offCentre.x()), 1);
  EXPECT_LE(std::abs(offCentre.y()), 1);
}

TEST(DialogViewTest, AnEndedDialogLeavesTheScreenAtOnce) {
  OnTheScreen on(resources);
  ASSERT_NE(on.screen, nullptr) << "the screen library does not open the display";
  XInput screen;
  ASSERT_TRUE(screen.error().empty()) << "no X input: " << screen.error();

  bool shownWhileOpen = false;
  Person person;
  person.at(
      FirstTemplate,
      [&](QWidget* w) {
        // Finding the window by its title while it is open proves that the lookup works, so the 0
        // expected afterwards really means that it is gone.
        shownWhileOpen = screen.window("Första") != 0;
        ClickOn(w, IDCANCEL);
      },
      HasTheKeyboard);
  EXPECT_EQ(DialogBoxParam(on.self, FirstTemplate, NoWnd, CloseOnCancel, 0), IDCANCEL);
  ASSERT_TRUE(person.finished());
  // Nothing looks at the screen again here, as when a job is rendered after
  // its dialogs.
  EXPECT_TRUE(shownWhileOpen);
  EXPECT_EQ(screen.window("Första"), 0u) << "the ended dialog's window is still on the screen";
}

TEST(DialogViewTest, TheSameTemplateAgainTakesOverTheViewWithNothingOfTheLastDialogInIt) {
  OnTheScreen on(resources);
  ASSERT_NE(on.screen, nullptr) << "the screen library does not open the display";

  QWidget* firstView = nullptr;
  QWidget* nextView = nullptr;
  QString nextText;
  // These start at values that the checks below would reject, so a step that stored nothing cannot
  // pass.
  bool undoLeft = true;
  int nextScroll = -1, nextRows = 0;
  QStringList nextShown;
  QModelIndexList nextSelected;
  Person person;
  person
      .at(
          Entries,
          [&](QWidget* w) {
            firstView = w;
            // Typing leaves undo history as well as text, and scrolling the list leaves a
            // position; both must be gone in the next round.
            TypeInto(w, NameField, QStringLiteral("kvar"));
            Control<QListView>(w, NameList)->scrollToBottom();
            ClickOn(w, IDCANCEL);
          },
          HasTheKeyboard)
      .at(
          Entries,
          [&](QWidget* w) {
            // The step's condition lets a different view through at once, so that failure shows as
            // unequal views and not as a wait that never ends. For the same view it also waits for
            // an empty field, because the view still holding "kvar" belongs to the first round.
            nextView = w;
            auto* field = Control<QLineEdit>(w, NameField);
            auto* list = Control<QListView>(w, NameList);
            nextText = field->text();
            undoLeft = field->isUndoAvailable();
            nextScroll = list->verticalScrollBar()->value();
            nextRows = list->model()->rowCount();
            nextShown = ShownItems(w, NameList).mid(0, 2);
            nextSelected = list->selectionModel()->selectedRows();
            ClickOn(w, IDCANCEL);
          },
          [&](QWidget* w) {
            return w != firstView || (HasTheKeyboard(w) && Control<QLineEdit>(w, NameField)->text().isEmpty());
          });

  EXPECT_EQ(DialogBoxParam(on.self, Entries, NoWnd, FillEntries, 1), IDCANCEL);
  EXPECT_EQ(DialogBoxParam(on.self, Entries, NoWnd, FillEntries, 2), IDCANCEL);
  ASSERT_TRUE(person.finished());
  EXPECT_EQ(nextView, firstView);
  EXPECT_EQ(nextText, QString());
  EXPECT_FALSE(undoLeft) << "the last dialog's typing could be undone into this one";
  // The list is expected at its top even though row 25 is selected, so a position other than 0
  // comes from the last dialog's scrolling.
  EXPECT_EQ(nextScroll, 0);
  EXPECT_EQ(nextRows, 30);
  EXPECT_EQ(nextShown, (QStringList{QStringLiteral("Andra 0"), QStringLiteral("Andra 1")}));
  ASSERT_EQ(nextSelected.size(), 1);
  EXPECT_EQ(nextSelected[0].row(), 25);
}

// One way for a second dialog to follow the first: the template to open, the caption expected, and
// whether the first dialog's window should be reused.
struct TakeOverCase {
  const char* name;
  int nextTemplate;
  const char* caption;
  bool sameWindow;
  void (*close)(QWidget* view);  // how the person ends the next dialog
};

void PrintTo(const TakeOverCase& c, std::ostream* out) { *out << c.name; }

class DialogWindowTest : public testing::TestWithParam<TakeOverCase> {};

TEST_P(DialogWindowTest, TheNextDialogHasTheWindowAsItsOwn) {
  const TakeOverCase& c = GetParam();
  OnTheScreen on(resources);
  ASSERT_NE(on.screen, nullptr) << "the screen library does not open the display";

  QWidget* firstWindow = nullptr;
  QWidget* nextWindow = nullptr;
  QString caption;
  QSize windowSize, viewSize;
  Person person;
  person
      .at(
          FirstTemplate,
          [&firstWindow](QWidget* w) {
            firstWindow = w->window();
            ClickOn(w, IDCANCEL);
          },
          HasTheKeyboard)
      .at(
          c.nextTemplate,
          [&](QWidget* w) {
            nextWindow = w->window();
            caption = nextWindow->windowTitle();
            // Both sizes are read in the same step, before the dialog is closed and its window may
            // be hidden or passed on.
            windowSize = nextWindow->size();
            viewSize = w->size();
            c.close(w);
          },
          HasTheKeyboard);

  EXPECT_EQ(DialogBoxParam(on.self, FirstTemplate, NoWnd, CloseOnCancel, 0), IDCANCEL);
  EXPECT_EQ(DialogBoxParam(on.self, c.nextTemplate, NoWnd, CloseOnCancel, 0), IDCANCEL);
  ASSERT_TRUE(person.finished());
  // Compares the window objects themselves, so an identical-looking new window does not count as
  // taken over.
  EXPECT_EQ(nextWindow == firstWindow, c.sameWindow);
  EXPECT_EQ(caption, QString::fromUtf8(c.caption));
  // The window must fit the new view exactly. One that kept the size of the first template's 200
  // by 100 units would not match a view made for 150 by 60.
  EXPECT_EQ(windowSize, viewSize);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogWindowTest,
    testing::Values(TakeOverCase{"a window of the same kind is taken over, and its close box ends the next dialog",
                                 NextWithCloseBox, "Nästa", true, [](QWidget* w) { w->window()->close(); }},
                    TakeOverCase{"a dialog without a close box gets a window of its own, Escape to it ends the dialog",
                                 NextWithout, "Utan stängningsruta", false,
                                 [](QWidget* w) { QTest::keyClick(w->window(), Qt::Key_Escape); }}));

}  // namespace

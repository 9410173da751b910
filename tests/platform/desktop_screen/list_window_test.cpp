// A sorted list box and a drop-down list as windows: their views read the
// rows from the controls as they paint them, so after each change of the
// items the window must show the control's rows, its selection and its
// caret, and a click must select the item the person sees.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListView>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "person.h"
#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/screen.h"
#include "plat/system.h"
#include "plat/window.h"

// Readable rows in the failures.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using namespace plat;
using namespace screen_test;

constexpr int ListTemplate = 950;
constexpr int ListId = 10, ComboId = 11, NextId = 12;
constexpr int LongList = 2000;

// LBS_SORT makes the list place added items itself, so expected rows are in sorted order.
// LBS_NOTIFY is what makes it report a click to the dialog procedure. The combo box has no sort
// style and keeps the order of insertion.
const ControlTemplate listControls[] = {
    {ControlKind::ListBox, ListId, u"", WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_SORT | LBS_NOTIFY, 7, 7, 120, 60},
    {ControlKind::ComboBox, ComboId, u"", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 7, 72, 120, 60},
    {ControlKind::PushButton, NextId, u"Nästa", WS_VISIBLE | WS_TABSTOP, 135, 7, 50, 14},
    {ControlKind::PushButton, IDCANCEL, u"Stäng", WS_VISIBLE | WS_TABSTOP, 135, 25, 50, 14},
};
const DialogTemplate listDialog{
    ListTemplate, u"Listor",    u"MS Shell Dlg",        8, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 200,
    100,          listControls, std::size(listControls)};
const ResourceTable listResources{&listDialog, 1, nullptr, 0, nullptr, 0};

// The pointer is const for the sake of literals, but it travels as a plain LParam. With LB_GETTEXT
// the control writes through it, so the caller must then pass a writable buffer.
LResult ToList(Wnd dialog, unsigned msg, WParam wParam = 0, const char16_t* text = nullptr) {
  return SendDlgItemMessage(dialog, ListId, msg, wParam, reinterpret_cast<LParam>(text));
}
LResult ToCombo(Wnd dialog, unsigned msg, WParam wParam = 0, const char16_t* text = nullptr) {
  return SendDlgItemMessage(dialog, ComboId, msg, wParam, reinterpret_cast<LParam>(text));
}

// Padding to five digits makes the sorted order equal to the numeric order. Without it, row 10
// would sort before row 2.
QStringList Numbered(int count) {
  QStringList rows;
  for (int i = 0; i < count; ++i) rows << QString::asprintf("Ö%05d", i);
  return rows;
}

// One change of the items made by the dialog, and what the window then shows.
struct Change {
  // Changes build on one another: apply works on what the previous entry left, while rows and
  // selected describe the whole state afterwards. Inserting or moving an entry alters what the
  // later ones must expect.
  const char* what;
  void (*apply)(Wnd dialog);
  QStringList rows;
  int selected;  // -1: none
  QStringList comboRows;
  int comboSelected;
};

// The selection must follow its item, not its index. David starts at 1, moves to 2 when Adam is
// sorted in, and returns to 1 when Adam is deleted. Deleting index 1 then removes David himself
// and leaves no selection, -1.
const std::vector<Change> changes = {
    {"the items of the dialog's start", [](Wnd) {}, {"Bertil", "David", "Erik"}, 1, {"A4", "Letter"}, 1},
    {"an item sorted in before the selection",
     [](Wnd d) { ToList(d, LB_ADDSTRING, 0, u"Adam"); },
     {"Adam", "Bertil", "David", "Erik"},
     2,
     {"A4", "Letter"},
     1},
    {"the first item deleted",
     [](Wnd d) { ToList(d, LB_DELETESTRING, 0); },
     {"Bertil", "David", "Erik"},
     1,
     {"A4", "Letter"},
     1},
    {"the selected item deleted",
     [](Wnd d) { ToList(d, LB_DELETESTRING, 1); },
     {"Bertil", "Erik"},
     -1,
     {"A4", "Letter"},
     1},
    {"both emptied and filled again, a tab shown as a gap",
     [](Wnd d) {
       // Bo is added second but sorts first, so index 1 is Cecilia. The window is expected to show
       // her tab as four spaces, while the control's item still holds the tab.
       ToList(d, LB_RESETCONTENT);
       ToList(d, LB_ADDSTRING, 0, u"Cecilia\t08-1");
       ToList(d, LB_ADDSTRING, 0, u"Bo");
       ToList(d, LB_SETCURSEL, 1);
       ToCombo(d, CB_RESETCONTENT);
       ToCombo(d, CB_ADDSTRING, 0, u"A5");
       ToCombo(d, CB_SETCURSEL, 0);
     },
     {"Bo", "Cecilia    08-1"},
     1,
     {"A5"},
     0},
    {"a long list, the selection at its end",
     [](Wnd d) {
       ToList(d, LB_RESETCONTENT);
       // Added from the highest number down, so that each item has to be sorted in above all those
       // already there.
       for (int i = LongList - 1; i >= 0; --i) {
         const std::u16string text = QString::asprintf("Ö%05d", i).toStdU16String();
         ToList(d, LB_ADDSTRING, 0, text.c_str());
       }
       ToList(d, LB_SETCURSEL, LongList - 1);
     },
     Numbered(LongList),
     LongList - 1,
     {"A5"},
     0},
};

// Shared between the dialog procedure, a plain function that can capture nothing, and the test.
// The test resets the index and the selected text before it opens the dialog.
Wnd shownDialog = NoWnd;
std::size_t applied = 0;
std::u16string selectedByPerson;

LResult ListDlgProc(Wnd dialog, unsigned msg, WParam wParam, LParam) {
  if (msg == WM_INITDIALOG) {
    shownDialog = dialog;
    for (const char16_t* name : {u"Erik", u"Bertil", u"David"}) ToList(dialog, LB_ADDSTRING, 0, name);
    // Index 1 counts in sorted order. Erik, Bertil, David become Bertil, David, Erik, so David is
    // selected.
    ToList(dialog, LB_SETCURSEL, 1);
    ToCombo(dialog, CB_ADDSTRING, 0, u"A4");
    ToCombo(dialog, CB_ADDSTRING, 0, u"Letter");
    ToCombo(dialog, CB_SETCURSEL, 1);
    return 1;
  }
  if (msg != WM_COMMAND) return 0;
  // Entry 0 is the state at the start and is never applied here: the first press moves the index
  // to 1. With six entries the dialog may be sent at most five presses.
  if (LoWord(wParam) == NextId) changes[++applied].apply(dialog);
  // A list box sends this for a choice by the user, not for LB_SETCURSEL, so the selections made
  // by the changes do not end up in selectedByPerson.
  if (LoWord(wParam) == ListId && HiWord(wParam) == LBN_SELCHANGE) {
    const LResult index = ToList(dialog, LB_GETCURSEL);
    // The length leaves out the terminator, which LB_GETTEXT also writes. "Ö01000" has 6
    // characters, so the buffer gets 7 and is cut back to 6 by the returned length.
    std::u16string text(static_cast<std::size_t>(ToList(dialog, LB_GETTEXTLEN, index)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(ToList(dialog, LB_GETTEXT, index, text.data())));
    selectedByPerson = text;
  }
  if (LoWord(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
  return 1;
}

// What the window shows of both lists, and the list's caret in the model.
struct Shown {
  QStringList rows;
  int selected = -1;
  int current = -1;
  bool currentInSight = false;
  QStringList comboRows;
  int comboSelected = -1;
  int caret = -1;
};

Shown Look(QWidget* window) {
  Shown shown;
  shown.rows = ShownItems(window, ListId);
  auto* list = Control<QListView>(window, ListId);
  QModelIndexList selected = list->selectionModel()->selectedRows();
  // Anything but exactly one selected row stays -1, so a view showing two rows as selected does
  // not match an entry that expects one.
  if (selected.size() == 1) shown.selected = selected.front().row();
  shown.current = list->currentIndex().row();
  shown.currentInSight = list->viewport()->rect().intersects(list->visualRect(list->currentIndex()));
  auto* combo = Control<QComboBox>(window, ComboId);
  for (int i = 0; i < combo->count(); ++i) shown.comboRows << combo->itemText(i);
  shown.comboSelected = combo->currentIndex();
  // Asked of the control, not the view, so the test can compare it with the view's current row.
  shown.caret = static_cast<int>(ToList(shownDialog, LB_GETCARETINDEX));
  return shown;
}

TEST(ListWindow, ShowsTheControlsRowsAfterEachChangeAndSelectsWhatIsClicked) {
  OnTheScreen on(listResources);
  ASSERT_NE(on.screen, nullptr) << "the screen library does not open the display";
  applied = 0;
  selectedByPerson.clear();

  std::vector<Shown> seen;
  QString clicked;
  Person person;
  // Five steps look at the window and then press Nästa. The last state is examined by the step
  // after the loop, since there is no further change to apply.
  for (std::size_t i = 0; i + 1 < changes.size(); ++i)
    person.at(ListTemplate, [&seen](QWidget* w) {
      seen.push_back(Look(w));
      ClickOn(w, NextId);
    });
  person.at(ListTemplate, [&seen, &clicked](QWidget* w) {
    seen.push_back(Look(w));
    // The text is taken from the view before the click and compared later with what the control
    // reports. A view whose rows were out of step with the control would give two different texts.
    clicked = ShownItems(w, ListId).value(LongList / 2);
    auto* list = Control<QListView>(w, ListId);
    list->scrollTo(list->model()->index(LongList / 2, 0));
    ClickItem(w, ListId, LongList / 2);
  });
  person.at(ListTemplate, [](QWidget* w) { ClickOn(w, IDCANCEL); });

  EXPECT_EQ(DialogBoxParam(on.self, ListTemplate, NoWnd, ListDlgProc, 0), IDCANCEL);
  ASSERT_TRUE(person.finished());
  ASSERT_EQ(seen.size(), changes.size());
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(changes[i].what);
    EXPECT_EQ(seen[i].rows, changes[i].rows);
    EXPECT_EQ(seen[i].selected, changes[i].selected);
    // The caret is compared even where nothing is selected: after the selected item is deleted,
    // the view must still agree with the control on the current row.
    EXPECT_EQ(seen[i].current, seen[i].caret);
    EXPECT_TRUE(seen[i].currentInSight);
    EXPECT_EQ(seen[i].comboRows, changes[i].comboRows);
    EXPECT_EQ(seen[i].comboSelected, changes[i].comboSelected);
  }
  EXPECT_EQ(clicked, QString::asprintf("Ö%05d", LongList / 2));
  EXPECT_EQ(QString::fromStdU16String(selectedByPerson), clicked);
}

// The dialog puts rows at the top (LB_SETTOPINDEX) at its start and when
// Nästa is pressed; the person scrolls and clicks in between.
LResult TopRowDlgProc(Wnd dialog, unsigned msg, WParam wParam, LParam) {
  if (msg == WM_INITDIALOG) {
    for (int i = 0; i < LongList; ++i) {
      const std::u16string text = QString::asprintf("Ö%05d", i).toStdU16String();
      ToList(dialog, LB_ADDSTRING, 0, text.c_str());
    }
    // Set while the dialog is still being initialised, so the row must still be at the top once
    // the window is shown.
    ToList(dialog, LB_SETTOPINDEX, 500);
    return 1;
  }
  if (msg != WM_COMMAND) return 0;
  if (LoWord(wParam) == NextId) ToList(dialog, LB_SETTOPINDEX, 1200);
  if (LoWord(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
  return 1;
}

int FirstRowInSight(QWidget* window) {
  auto* list = Control<QListView>(window, ListId);
  // The point lies just inside the top left corner of the viewport, so it hits the topmost row.
  // With no item there, the row is -1.
  return list->indexAt(QPoint(2, 2)).row();
}

TEST(ListWindow, TheDialogsTopRowIsShownAtTheTopAndThePersonsScrollingStays) {
  OnTheScreen on(listResources);
  ASSERT_NE(on.screen, nullptr) << "the screen library does not open the display";

  int atStart = -1, afterClick = -1;
  Person person;
  person
      .at(
          ListTemplate,
          [&atStart](QWidget* w) {
            // The top row goes 500, 50, 1200. The person scrolls to 50 and clicks row 52, which is
            // in sight there. The click must not bring back the dialog's earlier 500, so 50 is
            // read again before Nästa asks for 1200.
            atStart = FirstRowInSight(w);
            auto* list = Control<QListView>(w, ListId);
            list->scrollTo(list->model()->index(50, 0), QAbstractItemView::PositionAtTop);
            ClickItem(w, ListId, 52);
          },
          [](QWidget* w) { return FirstRowInSight(w) == 500; })
      .at(
          ListTemplate,
          [&afterClick](QWidget* w) {
            afterClick = FirstRowInSight(w);
            ClickOn(w, NextId);
          },
          [](QWidget* w) { return !Control<QListView>(w, ListId)->selectionModel()->selectedRows().empty(); })
      .at(
          ListTemplate, [](QWidget* w) { ClickOn(w, IDCANCEL); },
          [](QWidget* w) { return FirstRowInSight(w) == 1200; });

  EXPECT_EQ(DialogBoxParam(on.self, ListTemplate, NoWnd, TopRowDlgProc, 0), IDCANCEL);
  EXPECT_TRUE(person.finished()) << "the dialog's top row was not shown at the top";
  EXPECT_EQ(atStart, 500);
  EXPECT_EQ(afterClick, 50);
}

}  // namespace

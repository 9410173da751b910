// A dialog that comes up as another ends takes the ended one's window over
// when both want the same kind of window: the window must then be the new
// dialog's in every way (caption, size, keys, close box), and a dialog that
// wants another kind gets a window of its own.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <iterator>

#include "person.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/screen.h"
#include "plat/system.h"
#include "plat/window.h"

namespace {

using namespace plat;
using namespace screen_test;

constexpr int FirstTemplate = 960, NextWithCloseBox = 961, NextWithout = 962;

const ControlTemplate closeButton[] = {
    {ControlKind::PushButton, IDCANCEL, u"Stäng", WS_VISIBLE | WS_TABSTOP, 7, 7, 50, 14}};
const DialogTemplate dialogs[] = {
    {FirstTemplate, u"Första", u"MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 200, 100, closeButton, 1},
    {NextWithCloseBox, u"Nästa", u"MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 150, 60, closeButton,
     1},
    {NextWithout, u"Utan stängningsruta", u"MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, 0, 0, 120, 80, closeButton, 1},
};
const ResourceTable resources{dialogs, std::size(dialogs), nullptr, 0, nullptr, 0};

LResult CloseOnCancel(Wnd dialog, unsigned msg, WParam wParam, LParam) {
  if (msg == WM_COMMAND && LoWord(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
  return msg == WM_INITDIALOG || msg == WM_COMMAND;
}

struct TakeOverCase {
  const char* name;
  int nextTemplate;
  const char* caption;
  bool sameWindow;
  void (*close)(QWidget* view);   // how the person ends the next dialog
};

void PrintTo(const TakeOverCase& c, std::ostream* out) { *out << c.name; }

class DialogWindowTest : public testing::TestWithParam<TakeOverCase> {};

TEST_P(DialogWindowTest, TheNextDialogHasTheWindowAsItsOwn) {
  const TakeOverCase& c = GetParam();
  const Instance self = ModuleOf(&resources);
  RegisterResources(self, &resources);
  UserAgent* screen = ScreenUser();
  ASSERT_NE(screen, nullptr) << "the screen library does not open the display";
  SetUserAgent(screen);

  auto active = [](QWidget* w) { return w->window()->isActiveWindow(); };
  QWidget* firstWindow = nullptr;
  QWidget* nextWindow = nullptr;
  QString caption;
  QSize windowSize, viewSize;
  Person person;
  person.at(FirstTemplate, [&firstWindow](QWidget* w) {
            firstWindow = w->window();
            ClickOn(w, IDCANCEL);
          }, active)
      .at(c.nextTemplate, [&](QWidget* w) {
            nextWindow = w->window();
            caption = nextWindow->windowTitle();
            windowSize = nextWindow->size();
            viewSize = w->size();
            c.close(w);
          }, active);

  EXPECT_EQ(DialogBoxParam(self, FirstTemplate, NoWnd, CloseOnCancel, 0), IDCANCEL);
  EXPECT_EQ(DialogBoxParam(self, c.nextTemplate, NoWnd, CloseOnCancel, 0), IDCANCEL);
  SetUserAgent(nullptr);
  UnregisterResources(self, &resources);
  ASSERT_TRUE(person.finished());
  EXPECT_EQ(nextWindow == firstWindow, c.sameWindow);
  EXPECT_EQ(caption, QString::fromUtf8(c.caption));
  EXPECT_EQ(windowSize, viewSize);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogWindowTest,
    testing::Values(
        TakeOverCase{"a window of the same kind is taken over, and its close box ends the next dialog",
                     NextWithCloseBox, "Nästa", true, [](QWidget* w) { w->window()->close(); }},
        TakeOverCase{"a dialog without a close box gets a window of its own, Escape to it ends the dialog",
                     NextWithout, "Utan stängningsruta", false,
                     [](QWidget* w) { QTest::keyClick(w->window(), Qt::Key_Escape); }}));

}  // namespace

// The phonebook dialog on a phonebook of 10,000 entries: filled headless,
// and shown on the screen (Xvfb) until its window takes input. The screen
// should stay within 1.5 times the headless fill. The same with 100 entries
// shows the screen's part that does not depend on the list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "phonebook_dialogs/phonebook_dialog.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/screen.h"
#include "plat/system.h"
#include "bench_support.h"
#include "support/file_bytes.h"
#include "support/phonebook_records.h"
#include "support/xvfb_server.h"

namespace {

constexpr int PhonebookTemplate = 106, NewEntryTemplate = 105;
constexpr int CloseButton = 2;

std::string windowsDirectory;

void WritePhonebook(int entries) {
  std::string records;
  for (int i = 0; i < entries; ++i)
    records += EntryRecord("Mottagare " + std::to_string(100000 + i), "08" + std::to_string(5550000 + i));
  WriteBytes(windowsDirectory + "/DEFAULT.TFD", Phonebook(records));
}

// The dialog over this window when it is not null, as it is opened from
// another dialog: then always in a window of its own.
plat::Wnd owner = plat::NoWnd;

plat::LResult RunPhonebook() {
  return plat::DialogBoxParam(moduleInstance, PhonebookTemplate, owner, PhonebookDlgProc, 0);
}

plat::LResult OwnerProc(plat::Wnd, unsigned msg, plat::WParam, plat::LParam) { return msg == plat::WM_INITDIALOG; }

// While it lives, the phonebook dialog comes up over a small dialog of the
// same add-on (the new entry's).
struct OverAnOwner {
  explicit OverAnOwner(bool over) {
    if (!over) return;
    owner = plat::CreateDialogParam(moduleInstance, NewEntryTemplate, plat::NoWnd, OwnerProc, 0);
    plat::ShowWindow(owner, plat::SW_SHOW);
  }
  ~OverAnOwner() {
    if (owner != plat::NoWnd) plat::DestroyWindow(owner);
    owner = plat::NoWnd;
  }
};

// One round of the dialog headless: filled, then closed by a script.
bool HeadlessRound() {
  plat::StepUser user;
  user.onDialog(PhonebookTemplate, [](plat::Wnd dialog) { plat::user::Click(dialog, CloseButton); });
  plat::SetUserAgent(&user);
  RunPhonebook();
  plat::SetUserAgent(nullptr);
  return user.finished();
}

// The dialog's view painted last, seen before its paint event is delivered:
// by the next turn of the event loop the paint is done and on the screen.
class PaintWatch : public QObject {
 public:
  QPointer<QWidget> painted;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->property("plovTemplate").toInt() == PhonebookTemplate)
      painted = static_cast<QWidget*>(watched);
    return false;
  }
};
PaintWatch* paintWatch = nullptr;

// Clicks Stäng as soon as the window is on the screen and takes input: the
// X server has shown its window (exposed) and given it the keyboard, and
// this dialog's view has been painted in it.
void CloseWhenShown() {
  for (QWidget* widget : QApplication::allWidgets()) {
    QWindow* window = widget->window()->windowHandle();
    if (widget->property("plovTemplate").toInt() == PhonebookTemplate && widget->isVisible() && window &&
        window->isExposed() && widget->isActiveWindow() && paintWatch->painted == widget) {
      if (auto* close = widget->findChild<QPushButton*>(QString::number(CloseButton))) {
        close->click();
        return;
      }
    }
  }
  QTimer::singleShot(0, CloseWhenShown);
}

// The person at the screen, watching each dialog's paint; null without a display.
plat::UserAgent* ScreenWatched() {
  plat::UserAgent* screen = plat::ScreenUser();
  if (screen && !paintWatch) {
    paintWatch = new PaintWatch;
    qApp->installEventFilter(paintWatch);
  }
  return screen;
}

// One round of the dialog on the screen: filled, shown, then closed with
// its button as soon as it takes input.
void ScreenRound(plat::UserAgent* screen) {
  // The view of the last round may be this round's again: painted anew.
  paintWatch->painted = nullptr;
  plat::SetUserAgent(screen);
  QTimer::singleShot(0, CloseWhenShown);
  RunPhonebook();
  plat::SetUserAgent(nullptr);
}

void PhonebookHeadless(benchmark::State& state) {
  WritePhonebook(static_cast<int>(state.range(0)));
  OverAnOwner over(state.range(1) != 0);
  for (auto _ : state)
    if (!HeadlessRound()) state.SkipWithError("the headless dialog did not run as planned");
}

// The case's rounds on the screen, with its phonebook and its owner.
template <typename Rounds>
void OnTheScreen(benchmark::State& state, Rounds rounds) {
  plat::UserAgent* screen = ScreenWatched();
  if (!screen) {
    state.SkipWithError("the screen library does not open the display");
    return;
  }
  WritePhonebook(static_cast<int>(state.range(0)));
  plat::SetUserAgent(screen);
  OverAnOwner over(state.range(1) != 0);
  rounds(screen);
}

void PhonebookOnScreen(benchmark::State& state) {
  OnTheScreen(state, [&state](plat::UserAgent* screen) {
    for (auto _ : state) ScreenRound(screen);
  });
}

// The two in turn, round by round (counter `ratio`: the screen's round
// against the headless one), as the machine's speed drifts.
void PhonebookOnScreenBesideHeadless(benchmark::State& state) {
  OnTheScreen(state, [&state](plat::UserAgent* screen) {
    bench::RunPairedRounds(
        state,
        [screen] {
          ScreenRound(screen);
          return true;
        },
        HeadlessRound);
  });
}

// Entries, and whether the dialog comes up over an owner (a window of its
// own each time) or as the last one ended (taking its window over).
BENCHMARK(PhonebookHeadless)->ArgsProduct({{10000, 100}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(PhonebookOnScreen)->ArgsProduct({{10000, 100}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(PhonebookOnScreenBesideHeadless)->ArgsProduct({{10000}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::optional<XvfbServer> server = StartXvfb();
  if (!server) {
    std::fprintf(stderr, "Xvfb kan inte startas (paketet xvfb, make deps)\n");
    return 1;
  }
  setenv("DISPLAY", server->display.c_str(), 1);
  windowsDirectory = (std::filesystem::temp_directory_path() / "plov-bench-XXXXXX").string();
  if (!mkdtemp(windowsDirectory.data())) return 1;
  plat::SetSetting("PLOV_WINDIR", windowsDirectory);
  plat::SetSetting("PLOV_DESKTOP", windowsDirectory + "/desktop");
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&RunPhonebook)), ProcessAttach, nullptr);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(windowsDirectory);
  StopXvfb(*server);
  return 0;
}

// The phonebook dialog on a phonebook of 10,000 entries: timed from its
// call until it is filled and waits for its user headless, and until its
// window is shown and takes input on the screen (Xvfb). The screen should
// stay within 1.5 times the headless fill. The same with 100 entries shows
// the screen's part that does not depend on the list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "phonebook_dialogs/phonebook_dialog.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/screen.h"
#include "plat/system.h"
#include "resources/plovui_ids.h"
#include "bench_support.h"
#include "support/file_bytes.h"
#include "support/phonebook_records.h"
#include "support/scratch_folder.h"
#include "support/xvfb_server.h"

namespace {

constexpr int PhonebookTemplate = IDD_PHONEBOOK, RecipientTemplate = IDD_RECIPIENTS;
constexpr int CloseButton = plat::IDCANCEL;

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

// Takes every command, and does nothing with it.
plat::LResult OwnerProc(plat::Wnd, unsigned msg, plat::WParam, plat::LParam) {
  return msg == plat::WM_INITDIALOG || msg == plat::WM_COMMAND;
}

// While it lives, the phonebook dialog comes up over the recipient dialog's
// window, as it does in a fax job (the owner's procedure does nothing).
struct OverAnOwner {
  explicit OverAnOwner(bool over) {
    if (!over) return;
    owner = plat::CreateDialogParam(moduleInstance, RecipientTemplate, plat::NoWnd, OwnerProc, 0);
    plat::ShowWindow(owner, plat::SW_SHOW);
  }
  ~OverAnOwner() {
    if (owner != plat::NoWnd) plat::DestroyWindow(owner);
    owner = plat::NoWnd;
  }
};

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// One round of the dialog headless, until it is filled and waits for its
// user; a script then closes it.
bench::RoundTime HeadlessRound() {
  plat::StepUser user;
  const Clock::time_point start = Clock::now();
  double filled = 0;
  user.onDialog(PhonebookTemplate, [&filled, start](plat::Wnd dialog) {
    filled = Since(start);
    plat::user::Click(dialog, CloseButton);
  });
  plat::SetUserAgent(&user);
  RunPhonebook();
  plat::SetUserAgent(nullptr);
  if (!user.finished()) return std::nullopt;
  return filled;
}

// Notes the time and clicks Stäng as soon as the phonebook's window is on
// the screen and takes input: the X server has shown it (exposed) and given
// it the keyboard, and the dialog's view has been painted in it. Looked at
// after each event that brings the window nearer, once that event is done
// (at the next turn of the event loop), so that the watch costs the screen
// nothing while it waits.
class ShownWatch : public QObject {
 public:
  void watch(Clock::time_point start, double* shown) {
    start_ = start;
    shown_ = shown;
    // The view of the last round may be this round's again: painted anew.
    painted_ = nullptr;
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!shown_) return false;
    switch (event->type()) {
      case QEvent::Paint:
        if (watched->property("plovTemplate").toInt() != PhonebookTemplate) return false;
        painted_ = static_cast<QWidget*>(watched);
        break;
      case QEvent::Expose:
      case QEvent::ActivationChange:
      case QEvent::FocusIn: break;
      default: return false;
    }
    if (!looking_) {
      looking_ = true;
      QTimer::singleShot(0, this, [this] { look(); });
    }
    return false;
  }

 private:
  void look() {
    looking_ = false;
    QWidget* view = painted_;
    QWindow* window = view && view->isVisible() ? view->window()->windowHandle() : nullptr;
    if (!shown_ || !window || !window->isExposed() || !view->isActiveWindow()) return;
    if (auto* close = view->findChild<QPushButton*>(QString::number(CloseButton))) {
      *shown_ = Since(start_);
      shown_ = nullptr;
      close->click();
    }
  }

  Clock::time_point start_;
  double* shown_ = nullptr;
  QPointer<QWidget> painted_;
  bool looking_ = false;
};
ShownWatch* shownWatch = nullptr;

// The person at the screen, watched; null without a display.
plat::UserAgent* ScreenWatched() {
  plat::UserAgent* screen = plat::ScreenUser();
  if (screen && !shownWatch) {
    shownWatch = new ShownWatch;
    qApp->installEventFilter(shownWatch);
  }
  return screen;
}

// The windows of the ended dialogs, put away for the dialogs to come,
// deleted: as in a process that has not shown the dialog before. The X
// server is told at once, so that it has done with them before the next
// round, as it has in such a process.
void PutAwayWindowsDeleted() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() && window->findChild<QWidget*>(QString::number(PhonebookTemplate))) delete window;
  }
  QCoreApplication::processEvents();
}

// One round of the dialog on the screen, until it is filled, shown and
// takes input; it is then closed with its button. Its window is put away
// and shown again by the next round, unless the rounds are to show it in a
// new window: then it is deleted. Over an owner, the owner has its turn
// after it, as the recipient dialog has once the phonebook has ended.
bench::RoundTime ScreenRound(plat::UserAgent* screen, bool newWindow) {
  plat::SetUserAgent(screen);
  const Clock::time_point start = Clock::now();
  double shown = 0;
  shownWatch->watch(start, &shown);
  RunPhonebook();
  if (newWindow) PutAwayWindowsDeleted();
  if (owner != plat::NoWnd) {
    QTimer::singleShot(0, [] {
      for (QWidget* view : QApplication::allWidgets()) {
        if (view->property("plovTemplate").toInt() == RecipientTemplate && view->isVisible())
          view->findChild<QPushButton*>()->click();
      }
    });
    screen->act(owner);
  }
  plat::SetUserAgent(nullptr);
  return shown;
}

void PhonebookHeadless(benchmark::State& state) {
  WritePhonebook(static_cast<int>(state.range(0)));
  OverAnOwner over(state.range(1) != 0);
  for (auto _ : state) {
    const bench::RoundTime filled = HeadlessRound();
    if (!filled) {
      state.SkipWithError("the headless dialog did not run as planned");
      return;
    }
    state.SetIterationTime(*filled);
  }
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
    for (auto _ : state) state.SetIterationTime(*ScreenRound(screen, state.range(2) != 0));
  });
}

// The two in turn, round by round (counter `ratio`: the screen's round
// against the headless one), as the machine's speed drifts.
void PhonebookOnScreenBesideHeadless(benchmark::State& state) {
  OnTheScreen(state, [&state](plat::UserAgent* screen) {
    const bool newWindow = state.range(2) != 0;
    bench::RunPairedRounds(
        state, [screen, newWindow] { return ScreenRound(screen, newWindow); }, HeadlessRound);
  });
}

// Entries, whether the dialog comes up over an owner or as the last one
// ended, and on the screen whether it gets a new window (the first such
// dialog of a process) or the window of the last round, put away.
BENCHMARK(PhonebookHeadless)->ArgsProduct({{10000, 100}, {0, 1}})->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PhonebookOnScreen)
    ->ArgsProduct({{10000, 100}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(PhonebookOnScreenBesideHeadless)
    ->ArgsProduct({{10000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  std::optional<XvfbServer> server = StartXvfb();
  if (!server) {
    std::fprintf(stderr, "Xvfb kan inte startas (paketet xvfb, make deps)\n");
    return 1;
  }
  setenv("DISPLAY", server->display.c_str(), 1);
  const ScratchFolder scratch("plov-bench");
  if (!scratch.made()) return 1;
  windowsDirectory = scratch.path();
  plat::SetSetting("PLOV_WINDIR", windowsDirectory);
  plat::SetSetting("PLOV_DESKTOP", windowsDirectory + "/desktop");
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&RunPhonebook)), ProcessAttach, nullptr);

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  StopXvfb(*server);
  return 0;
}

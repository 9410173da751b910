#include "screen_user.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "plat/desktop.h"
#include "plat/dialog.h"
#include "plat/screen.h"
#include "plat/shell.h"
#include "plat/window.h"
#include "screen_dialogs.h"
#include "sheet_view.h"

namespace screen {

using namespace plat;

namespace {

// Sees every key before its widget does.
class KeysAhead : public QObject {
 public:
  explicit KeysAhead(ScreenAgent& agent) : agent_(agent) {}
  bool eventFilter(QObject* receiver, QEvent* event) override { return agent_.holdKey(receiver, event); }

 private:
  ScreenAgent& agent_;
};

}  // namespace

ScreenAgent::ScreenAgent() : keysAhead_(std::make_unique<KeysAhead>(*this)), help_(std::make_unique<HelpWindow>()) {
  qApp->installEventFilter(keysAhead_.get());
}

ScreenAgent::~ScreenAgent() {
  for (auto& [dialog, view] : views_) {
    if (view && view->topLevel())
      delete view->window();
    else
      delete view.data();
  }
  for (const QPointer<DialogWindow>& window : spare_) delete window.data();
}

void ScreenAgent::perform(Action action) {
  // A held key's input is applied in its turn, before whatever came after it.
  if (deliveringHeldKey_) {
    apply(action);
    return;
  }
  pending_.push_back(std::move(action));
  if (waiting_) waiting_->quit();
}

void ScreenAgent::apply(const Action& action) {
  try {
    action();
  } catch (const UserError&) {
    // What the person cannot do (a disabled control, a closed window): a beep.
    QApplication::beep();
  }
}

// The toolkit gives a key to the widget that has its focus when the key
// arrives; keys typed faster than the model follows (Tab, then letters) would
// reach the control the focus is leaving. Held back, each goes, as on the
// original system, to the control the model has given the focus by its turn.
bool ScreenAgent::holdKey(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::KeyPress || pending_.empty() || deliveringHeldKey_) return false;
  // Only a key on its way to the focus (one sent to a widget of its own is that widget's).
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget || widget != QApplication::focusWidget() || !dynamic_cast<DialogWindow*>(widget->window())) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  auto held = std::make_shared<QKeyEvent>(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                          key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                          key->isAutoRepeat(), key->count());
  pending_.push_back([this, held] { deliverHeldKey(*held); });
  return true;
}

void ScreenAgent::deliverHeldKey(QKeyEvent& key) {
  syncAll(GetActiveWindow());
  const Wnd focus = GetFocus();
  DialogView* view = viewOf(GetParent(focus));
  QWidget* target = view ? view->widgetFor(focus) : nullptr;
  if (!target) target = viewOf(GetActiveWindow());
  if (!target) return;
  deliveringHeldKey_ = true;
  QApplication::sendEvent(target, &key);
  deliveringHeldKey_ = false;
}

void ScreenAgent::watchDesktop() {
  int socket = DesktopSocket();
  if (desktop_ && desktop_->socket() == socket) return;
  desktop_.reset();
  if (socket < 0) return;
  desktop_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
  QObject::connect(desktop_.get(), &QSocketNotifier::activated, [this] { desktopRequest(); });
}

// Another process asked something of this one's windows (to disable the
// caller, to post a command): served at once, and the views follow.
void ScreenAgent::desktopRequest() {
  if (ServeDesktop() == 0) return;
  served_ = true;
  followJournal();
  syncAll(GetActiveWindow());
  if (waiting_) waiting_->quit();
}

// The shown window of the dialog or page that asked for help, if any.
QWidget* ScreenAgent::windowAsking(Wnd wnd) const {
  for (; wnd != NoWnd; wnd = GetParent(wnd)) {
    if (DialogView* view = viewOf(wnd); view && view->isVisible()) return view->window();
  }
  return nullptr;
}

void ScreenAgent::followJournal() {
  Journal& journal = TheJournal();
  if (journal.beeps.size() < beepsSeen_) beepsSeen_ = 0;
  if (journal.help.size() < helpSeen_) helpSeen_ = 0;
  if (journal.drawings.size() < drawingsSeen_) drawingsSeen_ = 0;
  for (; beepsSeen_ < journal.beeps.size(); ++beepsSeen_) QApplication::beep();
  for (; helpSeen_ < journal.help.size(); ++helpSeen_) {
    const HelpRecord& help = journal.help[helpSeen_];
    help_->request(help, windowAsking(help.wnd));
  }
  std::map<Wnd, std::vector<DrawRecord>> painted;
  for (; drawingsSeen_ < journal.drawings.size(); ++drawingsSeen_) {
    const DrawRecord& drawing = journal.drawings[drawingsSeen_];
    painted[drawing.wnd].push_back(drawing);
  }
  for (auto& [wnd, drawings] : painted) {
    if (DialogView* view = viewOf(wnd)) view->setDrawings(std::move(drawings));
  }
}

DialogView* ScreenAgent::viewOf(Wnd dialog) const {
  auto it = views_.find(dialog);
  return it == views_.end() ? nullptr : it->second.data();
}

DialogView* ScreenAgent::makeView(Wnd dialog, std::vector<DialogWindow*>& freed) {
  auto performer = [this](Action action) { perform(std::move(action)); };
  Wnd owner = GetOwner(dialog);
  auto* sheet = dynamic_cast<SheetView*>(viewOf(owner));
  DialogView* view = nullptr;
  if (sheet && (GetWindowStyle(dialog) & WS_CHILD)) {
    view = new DialogView(dialog, performer, sheet);
    sheet->placePage(view);
  } else {
    // A window of its own takes over an ended one where it can: with its
    // view, when the ended dialog had the same template, else the native
    // window alone.
    auto whole = std::find_if(freed.begin(), freed.end(), [dialog](DialogWindow* window) {
      DialogView* last = window->view();
      return last && window->takesOver(last->frameFlags()) && last->bindTo(dialog);
    });
    if (whole != freed.end()) {
      view = (*whole)->view();
      freed.erase(whole);
      views_[dialog] = view;
      return view;
    }
    view = IsSheet(dialog) ? new SheetView(dialog, performer) : new DialogView(dialog, performer);
    auto free = std::find_if(freed.begin(), freed.end(),
                             [view](DialogWindow* window) { return window->takesOver(view->frameFlags()); });
    DialogWindow* window = nullptr;
    if (free != freed.end()) {
      window = *free;
      freed.erase(free);
      delete window->view();
    } else {
      window = new DialogWindow(view->frameFlags());
    }
    window->hold(view);
  }
  views_[dialog] = view;
  return view;
}

std::vector<DialogWindow*> ScreenAgent::putAwayEnded(const std::vector<Wnd>& dialogs) {
  // Those that ended since the last look first, then those put away before.
  std::vector<DialogWindow*> freed;
  for (auto it = views_.begin(); it != views_.end();) {
    if (std::find(dialogs.begin(), dialogs.end(), it->first) == dialogs.end()) {
      DialogView* view = it->second.data();
      if (view && view->topLevel()) {
        // Put away when the dialog was destroyed, unless another agent
        // was at the screen then.
        view->window()->hide();
        freed.push_back(static_cast<DialogWindow*>(view->window()));
      } else {
        delete view;
      }
      it = views_.erase(it);
    } else {
      ++it;
    }
  }
  for (const QPointer<DialogWindow>& window : spare_) {
    if (window) freed.push_back(window);
  }
  spare_.clear();
  return freed;
}

void ScreenAgent::keepSpares(const std::vector<DialogWindow*>& freed) {
  for (DialogWindow* window : freed) {
    if (spare_.size() < SpareWindows) {
      spare_.push_back(window);
    } else {
      delete window->view();
      delete window;
    }
  }
}

void ScreenAgent::place(Wnd dialog, DialogWindow* window) {
  QWidget* owner = viewOf(GetOwner(dialog));
  if (owner && owner->isVisible()) {
    PlaceOver(window, owner->window());
  } else {
    // A window put away may have stood over another.
    if (window->windowHandle()) window->windowHandle()->setTransientParent(nullptr);
    if (QScreen* screen = QApplication::primaryScreen())
      window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
  }
  window->prepareBackingStore();
}

void ScreenAgent::giveKeyboard(QWidget* window, bool comesUp) {
  window->raise();
  if (comesUp) {
    // Put away and shown again before the toolkit has heard that it lost
    // the keyboard, the window is still its focus window: the keyboard
    // coming back would change nothing there, and the window would not
    // count as active.
    if (QGuiApplication::focusWindow() == window->windowHandle()) QApplication::setActiveWindow(window);
    window->windowHandle()->requestActivate();
  } else if (!window->isActiveWindow()) {
    // Asking for the keyboard waits for the X server's answer: only when
    // the window does not have it already.
    window->activateWindow();
  }
}

void ScreenAgent::followOncePainted(DialogWindow* comingUp) {
  auto follow = [this] {
    for (Wnd dialog : releaseHeld()) {
      if (DialogView* view = viewOf(dialog)) view->sync(false);
    }
  };
  comingUp->afterPaint(follow);
  // Also when the X server does not show the new window soon (another
  // program's window covers it).
  QTimer::singleShot(200, comingUp, follow);
}

void ScreenAgent::syncAll(Wnd active) {
  // Held by the last look, while their views are still known.
  releaseHeld();
  std::vector<Wnd> dialogs = GetTopLevelDialogs();
  std::vector<DialogWindow*> freed = putAwayEnded(dialogs);
  std::vector<Wnd> made;
  for (Wnd dialog : dialogs) {
    if (!viewOf(dialog) && IsWindowVisible(dialog)) {
      makeView(dialog, freed);
      made.push_back(dialog);
    }
  }
  keepSpares(freed);
  // A new window is painted once, as the system paints a window it shows.
  for (Wnd dialog : made) UpdateWindow(dialog);
  followJournal();
  // A window that comes up is painted before the windows already on the
  // screen follow the model or repaint what changed in them: the person does
  // not wait for their new looks (an owner greyed as it is disabled, the
  // button just clicked), which follow once it has been.
  const bool windowComesUp = std::any_of(dialogs.begin(), dialogs.end(), [this](Wnd dialog) {
    DialogView* view = viewOf(dialog);
    return view && view->topLevel() && !view->isVisible() && IsWindowVisible(dialog);
  });
  DialogWindow* comingUp = nullptr;
  for (Wnd dialog : dialogs) {
    DialogView* view = viewOf(dialog);
    if (!view) continue;
    const bool visible = IsWindowVisible(dialog);
    if (windowComesUp && visible && dialog != active && view->topLevel() && view->isVisible()) {
      view->window()->setUpdatesEnabled(false);
      held_.push_back(dialog);
      continue;
    }
    view->sync(dialog == active || GetParent(dialog) == active);
    QWidget* window = view->topLevel() ? view->window() : view;
    if (!visible) {
      window->hide();
      continue;
    }
    const bool comesUp = view->topLevel() && !view->isVisible();
    if (comesUp) {
      comingUp = static_cast<DialogWindow*>(window);
      place(dialog, comingUp);
    }
    view->show();
    window->show();
    if (dialog == active && view->topLevel()) giveKeyboard(window, comesUp);
  }
  if (comingUp && !held_.empty()) followOncePainted(comingUp);
}

std::vector<Wnd> ScreenAgent::releaseHeld() {
  for (Wnd dialog : held_) {
    if (DialogView* view = viewOf(dialog)) view->window()->setUpdatesEnabled(true);
  }
  return std::exchange(held_, {});
}

bool ScreenAgent::act(Wnd dialog) {
  watchDesktop();
  followJournal();
  syncAll(dialog);
  while (pending_.empty() && !served_) {
    QEventLoop loop;
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
  }
  served_ = false;
  if (pending_.empty()) return true;
  Action action = std::move(pending_.front());
  pending_.pop_front();
  apply(action);
  // The beeps at once; the views follow before the next wait (the loop's
  // next act, a message box, a file dialog), when the messages the action
  // queued have been delivered too.
  followJournal();
  return true;
}

std::optional<int> ScreenAgent::answer(const MessageBoxRecord& box) {
  followJournal();
  syncAll(GetActiveWindow());
  DialogView* owner = viewOf(box.owner);
  return RunMessageBox(box, owner ? owner->window() : nullptr);
}

UserAgent::FileAnswer ScreenAgent::chooseFile(const FileDialogRequest& request) {
  followJournal();
  syncAll(GetActiveWindow());
  DialogView* owner = viewOf(request.owner);
  return {true, RunFileDialog(request, owner ? owner->window() : nullptr)};
}

void ScreenAgent::destroyed(Wnd window) {
  DialogView* view = viewOf(window);
  if (view && view->topLevel()) view->window()->hide();
}

void ScreenAgent::unanswered(const std::string& what) {
  std::fprintf(stderr, "fel: skärmen fick inget svar på %s\n", what.c_str());
  std::exit(3);
}

}  // namespace screen

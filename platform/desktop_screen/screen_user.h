// The person at the screen: a user agent that shows every dialog of the
// model as a window and waits until the person has done one thing, which
// it applies to the model as a user action.
#pragma once
#include <deque>
#include <map>
#include <memory>

#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>

#include "dialog_view.h"
#include "dialog_window.h"
#include "help_window.h"
#include "plat/agent.h"

namespace screen {

class ScreenAgent : public plat::UserAgent {
 public:
  ScreenAgent();
  ~ScreenAgent() override;

  bool act(plat::Wnd dialog) override;
  std::optional<int> answer(const plat::MessageBoxRecord& box) override;
  FileAnswer chooseFile(const plat::FileDialogRequest& request) override;
  void unanswered(const std::string& what) override;
  // Its window leaves the screen at once; the next look puts it away.
  void destroyed(plat::Wnd window) override;

  // A view for every shown dialog, each in line with the model; `active`
  // takes input (raised, focused).
  void syncAll(plat::Wnd active);
  DialogView* viewOf(plat::Wnd dialog) const;
  QWidget* windowAsking(plat::Wnd wnd) const;
  // Holds back a key that comes while earlier input is still on its way to
  // the model; true when it did.
  bool holdKey(QObject* receiver, QEvent* event);

 private:
  void perform(Action action);
  void apply(const Action& action);
  // The held key to the control that has the model's focus now.
  void deliverHeldKey(QKeyEvent& key);
  // What the model heard and drew since the last look: beeps to the
  // desktop, help to the help window, drawings to their views.
  void followJournal();
  void watchDesktop();
  void desktopRequest();
  // A view for the dialog; a window of its own takes over one of freed
  // where it can.
  DialogView* makeView(plat::Wnd dialog, std::vector<DialogWindow*>& freed);
  // The windows of the dialogs that have ended, hidden, and those put away
  // before: for the new dialogs to take over.
  std::vector<DialogWindow*> putAwayEnded(const std::vector<plat::Wnd>& dialogs);
  // Those not taken over kept for the dialogs to come, a few at most.
  void keepSpares(const std::vector<DialogWindow*>& freed);
  // A window coming up placed over its owner, or in the middle of the screen.
  void place(plat::Wnd dialog, DialogWindow* window);
  void giveKeyboard(QWidget* window, bool comesUp);
  // The dialogs held back for the window coming up follow the model once it
  // has been painted.
  void followOncePainted(DialogWindow* comingUp);
  // The held dialogs' windows repaint again; the dialogs that were held.
  std::vector<plat::Wnd> releaseHeld();

  std::map<plat::Wnd, QPointer<DialogView>> views_;
  // Windows whose dialogs have ended, hidden, with their views: the most
  // recent first. A dialog over another (the phonebook over the recipient
  // dialog) is shown again in one, not made anew each time. Guarded: the
  // toolkit's windows may be deleted by another part of the process.
  std::vector<QPointer<DialogWindow>> spare_;
  // Shown dialogs whose windows hold their repaints, and have not followed
  // the model, until a window coming up has been painted.
  std::vector<plat::Wnd> held_;
  static constexpr std::size_t SpareWindows = 3;
  std::deque<Action> pending_;
  std::unique_ptr<QSocketNotifier> desktop_;
  bool served_ = false;
  bool deliveringHeldKey_ = false;
  std::unique_ptr<QObject> keysAhead_;
  QEventLoop* waiting_ = nullptr;
  std::size_t beepsSeen_ = 0, helpSeen_ = 0, drawingsSeen_ = 0;
  std::unique_ptr<HelpWindow> help_;
};

}  // namespace screen

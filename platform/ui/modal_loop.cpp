// Modal dialogs: the loop that delivers queued messages, serves the
// desktop's requests and lets the user agent act while nothing is queued,
// and the stack of running modal dialogs.
#include <algorithm>

#include "desktop_services.h"
#include "plat/agent.h"
#include "plat/desktop.h"
#include "plat/text.h"
#include "window_system.h"

namespace plat {
namespace {

// Innermost first.
std::vector<Wnd>& RunningModals() {
  static std::vector<Wnd> stack;
  return stack;
}

// An agent that acts without ever ending the dialog, or a procedure that
// keeps posting to itself, must not hold the loop for ever: each delivered
// message and each action of the agent is a round. A round that sends
// nothing (beyond the delivery itself) and leaves as many messages waiting
// changes nothing; so many of those in a row end the loop early.
constexpr int MaxRounds = 1000000;
constexpr int MaxStillRounds = 4096;

std::string Describe(const detail::Window& dialog) {
  return "dialog " + std::to_string(dialog.id) + " \"" + ToUtf8(dialog.text) + "\"";
}

// Runs until the dialog is ended (or destroyed); returns its result.
LResult RunLoop(Wnd dialog) {
  int still = 0;
  const auto changed = [](const detail::MessageActivity& before, std::uint64_t ownSends) {
    const detail::MessageActivity after = detail::CurrentMessageActivity();
    return after.sent != before.sent + ownSends || after.queued != before.queued;
  };
  for (int round = 0;; ++round) {
    detail::Window* window = detail::Find(dialog);
    if (!window) return -1;
    if (window->ended) return window->result;
    const bool stop = round >= MaxRounds || still >= MaxStillRounds;
    detail::MessageActivity before = detail::CurrentMessageActivity();
    if (!stop) {
      const detail::Delivery delivery = detail::DeliverQueuedMessage();
      if (delivery != detail::Delivery::QueueEmpty) {
        still = delivery == detail::Delivery::Delivered && !changed(before, 1) ? still + 1 : 0;
        continue;
      }
    }
    // Other processes' requests come before the user.
    if (!stop && ServeDesktop() > 0) {
      still = 0;
      continue;
    }
    UserAgent* agent = GetUserAgent();
    before = detail::CurrentMessageActivity();
    if (stop || !agent->act(dialog)) {
      if ((window = detail::Find(dialog))) agent->unanswered(Describe(*window));
      return -1;
    }
    still = changed(before, 0) ? 0 : still + 1;
  }
}

}  // namespace

namespace detail {

const std::vector<Wnd>& ModalStack() { return RunningModals(); }

}  // namespace detail

LResult DialogBoxParam(Instance instance, int templateId, Wnd owner, DialogProc proc, LParam initParam) {
  if (!FindDialogTemplate(instance, templateId)) return -1;
  bool disabledOwner = IsWindowEnabled(owner);
  if (disabledOwner) EnableWindow(owner, false);
  // This process's own: opening a dialog asks no other process anything.
  Wnd previousForeground = detail::LocalForeground();

  Wnd dialog = detail::BuildDialog(instance, templateId, owner, proc, true);
  // On the stack before WM_INITDIALOG, so that the procedure already sees
  // it as the active window.
  auto& stack = RunningModals();
  stack.insert(stack.begin(), dialog);
  SetForegroundWindow(dialog);
  detail::InitDialog(dialog, initParam);
  LResult result = RunLoop(dialog);
  std::erase(stack, dialog);
  DestroyWindow(dialog);

  if (disabledOwner) EnableWindow(owner, true);
  SetForegroundWindow(IsWindow(owner) ? owner : previousForeground);
  if (IsWindow(owner)) SetFocus(owner);
  return result;
}

Wnd CreateDialogParam(Instance instance, int templateId, Wnd owner, DialogProc proc, LParam initParam) {
  Wnd dialog = detail::BuildDialog(instance, templateId, owner, proc, false);
  detail::InitDialog(dialog, initParam);
  return IsWindow(dialog) ? dialog : NoWnd;
}

bool EndDialog(Wnd dialog, LResult result) {
  detail::Window* window = detail::Find(dialog);
  if (!window || !window->isDialog) return false;
  if (!window->modal) {
    ShowWindow(dialog, SW_HIDE);
    return true;
  }
  window->ended = true;
  window->result = result;
  return true;
}

}  // namespace plat

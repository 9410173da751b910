// Message boxes, answered by the user agent.
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"

namespace plat {
namespace {

// A message box is a question to the user agent and a record in the journal, not a window.
// MessageBox accepts the agent's answer only if the box has that button; otherwise it reports the
// box as unanswered and takes the result of closing it. The two switches must agree on the box
// types.
bool Offers(unsigned type, int button) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return button == IDOK || button == IDCANCEL;
    case MB_YESNO: return button == IDYES || button == IDNO;
    case MB_YESNOCANCEL: return button == IDYES || button == IDNO || button == IDCANCEL;
    default: return button == IDOK;
  }
}

// What closing the box without a choice gives.
int UnansweredResult(unsigned type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    default: return IDOK;
  }
}

}  // namespace

int MessageBox(Wnd owner, std::u16string_view text, std::u16string_view caption, unsigned type) {
  MessageBoxRecord box{owner, std::u16string(text), std::u16string(caption), type, 0};
  // Only an owner that was enabled is enabled again at the end; one already disabled, say by an
  // outer dialog, stays so.
  bool disabledOwner = IsWindowEnabled(owner);
  if (disabledOwner) EnableWindow(owner, false);

  UserAgent* agent = GetUserAgent();
  std::optional<int> answer = agent->answer(box);
  if (answer && Offers(type, *answer)) {
    box.answer = *answer;
  } else {
    agent->unanswered("message box \"" + ToUtf8(caption) + "\": " + ToUtf8(text));
    box.answer = UnansweredResult(type);
  }
  TheJournal().messageBoxes.push_back(box);

  if (disabledOwner) EnableWindow(owner, true);
  return box.answer;
}

}  // namespace plat

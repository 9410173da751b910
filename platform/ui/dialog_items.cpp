// The controls of a dialog by their ids.
#include <algorithm>
#include <string>

#include "window_system.h"

namespace plat {

// Looks at direct children only; when several have the id, the first in the list is taken.
Wnd GetDlgItem(Wnd dialog, int id) {
  const detail::Window* window = detail::Find(dialog);
  if (!window) return NoWnd;
  for (Wnd child : window->children) {
    const detail::Window* control = detail::Find(child);
    if (control && control->id == id) return child;
  }
  return NoWnd;
}

int GetDlgCtrlID(Wnd control) {
  const detail::Window* window = detail::Find(control);
  return window && !window->isDialog ? window->id : 0;
}

// The id is looked up anew on each call; without a match the message is sent to NoWnd.
LResult SendDlgItemMessage(Wnd dialog, int id, unsigned msg, WParam wParam, LParam lParam) {
  return SendMessage(GetDlgItem(dialog, id), msg, wParam, lParam);
}

bool SetDlgItemText(Wnd dialog, int id, std::u16string_view text) {
  return SetWindowText(GetDlgItem(dialog, id), text);
}

int GetDlgItemText(Wnd dialog, int id, char16_t* buffer, int bufferChars) {
  return GetWindowText(GetDlgItem(dialog, id), buffer, bufferChars);
}

std::u16string GetDlgItemText(Wnd dialog, int id, int maxChars) {
  std::u16string text = GetWindowText(GetDlgItem(dialog, id));
  // Keeps one unit less than maxChars: 10 leaves at most 9. The inner max stops zero or a negative
  // count from becoming a huge size.
  text.resize(std::min<std::size_t>(text.size(), static_cast<std::size_t>(std::max(maxChars - 1, 0))));
  return text;
}

bool SetDlgItemInt(Wnd dialog, int id, unsigned value, bool isSigned) {
  // The same bits read either way: 4294967295 is written as "-1" when isSigned is set.
  std::string digits = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemText(dialog, id, std::u16string(digits.begin(), digits.end()));
}

}  // namespace plat

// The edit control wrapper.
#include <string>

#include "plat/app/controls.h"

namespace plat {

// Turns each call into one message to the edit control; a negative limit is sent as 0.
void Edit::SetLimitText(int maxChars) { SendMessage(EM_LIMITTEXT, static_cast<WParam>(maxChars < 0 ? 0 : maxChars)); }

int Edit::GetLimitText() const { return static_cast<int>(SendMessage(EM_GETLIMITTEXT)); }

void Edit::SetSel(int start, int end) { SendMessage(EM_SETSEL, static_cast<WParam>(static_cast<LParam>(start)), end); }

void Edit::ReplaceSel(std::u16string_view text) {
  // The view may lack a terminator, and the message carries just a pointer, so a terminated copy
  // is sent.
  std::u16string s(text);
  SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LParam>(s.c_str()));
}

void Edit::SetReadOnly(bool readOnly) { SendMessage(EM_SETREADONLY, readOnly ? 1 : 0); }

}  // namespace plat

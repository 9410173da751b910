// The combo box (drop-down list) wrapper.
#include <string>

#include "plat/app/controls.h"

namespace plat {
namespace {

// Turns each call into messages to the combo box, with text passed as a pointer to a
// zero-terminated copy and most results narrowed to int. The string given here must outlive the
// SendMessage call that uses the pointer.
LParam TextArg(const std::u16string& text) { return reinterpret_cast<LParam>(text.c_str()); }
// A negative index keeps its sign: -1 becomes a value with all bits set.
WParam IndexArg(int index) { return static_cast<WParam>(static_cast<LParam>(index)); }

}  // namespace

int ComboBox::AddString(std::u16string_view text) {
  std::u16string s(text);
  return static_cast<int>(SendMessage(CB_ADDSTRING, 0, TextArg(s)));
}

int ComboBox::InsertString(int index, std::u16string_view text) {
  std::u16string s(text);
  return static_cast<int>(SendMessage(CB_INSERTSTRING, IndexArg(index), TextArg(s)));
}

int ComboBox::DeleteString(int index) { return static_cast<int>(SendMessage(CB_DELETESTRING, IndexArg(index))); }

void ComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }

int ComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }

std::u16string ComboBox::GetLBText(int index) const {
  // The length leaves out the terminator, so a text of 5 gets a buffer of 6 and is cut back to 5.
  // A negative length gives an empty string, the same as an item without text.
  LResult length = SendMessage(CB_GETLBTEXTLEN, IndexArg(index));
  if (length < 0) return {};
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  SendMessage(CB_GETLBTEXT, IndexArg(index), reinterpret_cast<LParam>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

int ComboBox::SetItemData(int index, LParam data) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, IndexArg(index), data));
}

// Returned at full width, since item data may hold a pointer that an int would cut short.
LParam ComboBox::GetItemData(int index) const { return SendMessage(CB_GETITEMDATA, IndexArg(index)); }

int ComboBox::SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, IndexArg(index))); }

int ComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }

int ComboBox::FindStringExact(int start, std::u16string_view text) const {
  std::u16string s(text);
  return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, IndexArg(start), TextArg(s)));
}

}  // namespace plat

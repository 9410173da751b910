// The list box wrapper: the list box messages with typed arguments.
#include <string>

#include "plat/app/controls.h"

namespace plat {
namespace {

// Turns each call into messages to the list box, which holds the items, the selection and the
// caret; nothing is stored on this side. Text goes out as a pointer to a terminated copy that must
// live until SendMessage returns. Most results are narrowed to int with negative values kept, so
// callers can test for them.
LParam TextArg(const std::u16string& text) { return reinterpret_cast<LParam>(text.c_str()); }
WParam IndexArg(int index) { return static_cast<WParam>(static_cast<LParam>(index)); }

}  // namespace

int ListBox::AddString(std::u16string_view text) {
  std::u16string s(text);
  return static_cast<int>(SendMessage(LB_ADDSTRING, 0, TextArg(s)));
}

int ListBox::InsertString(int index, std::u16string_view text) {
  std::u16string s(text);
  return static_cast<int>(SendMessage(LB_INSERTSTRING, IndexArg(index), TextArg(s)));
}

int ListBox::DeleteString(int index) { return static_cast<int>(SendMessage(LB_DELETESTRING, IndexArg(index))); }

void ListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }

// Passes the address of the source, not its items, so the source must stay alive during the call.
int ListBox::AddItems(const ListItemSource& source) {
  return static_cast<int>(SendMessage(LB_ADDITEMS, 0, reinterpret_cast<LParam>(&source)));
}

int ListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }

std::u16string ListBox::GetText(int index) const {
  // A negative length ends the call with an empty string. Otherwise the buffer has one place more
  // for the terminator, which the resize then drops: 6 places for a text of 5.
  int length = GetTextLen(index);
  if (length < 0) return {};
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  SendMessage(LB_GETTEXT, IndexArg(index), reinterpret_cast<LParam>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

int ListBox::GetTextLen(int index) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, IndexArg(index))); }

int ListBox::SetItemData(int index, LParam data) {
  return static_cast<int>(SendMessage(LB_SETITEMDATA, IndexArg(index), data));
}

LParam ListBox::GetItemData(int index) const { return SendMessage(LB_GETITEMDATA, IndexArg(index)); }

int ListBox::SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, IndexArg(index))); }

int ListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }

// The arguments are the other way round from most messages here: the flag travels in wParam and
// the index in lParam.
int ListBox::SetSel(int index, bool select) { return static_cast<int>(SendMessage(LB_SETSEL, select ? 1 : 0, index)); }

// A negative answer signals an error and reads as not selected, which a plain test against zero
// would miss.
bool ListBox::GetSel(int index) const { return SendMessage(LB_GETSEL, IndexArg(index)) > 0; }

int ListBox::GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }

std::vector<int> ListBox::GetSelItems() const {
  int count = GetSelCount();
  // Covers both an empty selection and a negative answer, which must not reach the conversion to
  // an unsigned size below.
  if (count <= 0) return {};
  std::vector<int> indices(static_cast<std::size_t>(count));
  LResult got = SendMessage(LB_GETSELITEMS, static_cast<WParam>(count), reinterpret_cast<LParam>(indices.data()));
  // Trimmed to what was really filled in: if 3 were counted and 2 delivered, 2 remain, and an
  // error leaves none.
  indices.resize(static_cast<std::size_t>(got < 0 ? 0 : got));
  return indices;
}

// Matches the beginning of an item, where FindStringExact wants the whole text.
int ListBox::FindString(int start, std::u16string_view prefix) const {
  std::u16string s(prefix);
  return static_cast<int>(SendMessage(LB_FINDSTRING, IndexArg(start), TextArg(s)));
}

int ListBox::FindStringExact(int start, std::u16string_view text) const {
  std::u16string s(text);
  return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, IndexArg(start), TextArg(s)));
}

int ListBox::SetTopIndex(int index) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, IndexArg(index))); }

int ListBox::GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }

int ListBox::SetCaretIndex(int index) { return static_cast<int>(SendMessage(LB_SETCARETINDEX, IndexArg(index))); }

int ListBox::GetCaretIndex() const { return static_cast<int>(SendMessage(LB_GETCARETINDEX)); }

bool ListBox::SetTabStops(const std::vector<int>& stops) {
  // The count and the pointer describe the caller's array, and an empty vector sends a count of 0.
  return SendMessage(LB_SETTABSTOPS, stops.size(), reinterpret_cast<LParam>(stops.data())) != 0;
}

}  // namespace plat

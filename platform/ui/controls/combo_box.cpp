// Drop-down list combo boxes: items with their data and the current
// selection, whose text is the control's text. Selecting from code tells
// nobody; the user's selection (CB_USERSELECT) raises CBN_SELCHANGE.
#include "control_classes.h"
#include "list_items.h"
#include "plat/controls.h"

namespace plat::detail {
namespace {

class ComboBoxClass : public WindowClass {
 public:
  explicit ComboBoxClass(std::uint32_t style) : sorted_((style & CBS_SORT) != 0) {}

  // The control's text follows the selection, for whoever reads it.
  LResult handle(Window& self, unsigned msg, WParam wParam, LParam lParam) override {
    if (msg == CB_USERSELECT) {
      const int index = IndexArg(wParam);
      if (!valid(index)) return CB_ERR;
      current_ = index;
      // Set before the notification, so that a dialog reading the text in its handler sees the new
      // choice.
      self.text = items_.text(index).str();
      // The dialog may destroy the control while handling this, so nothing after it touches self
      // or a member; index is a local.
      NotifyIfAlive(self.handle, CBN_SELCHANGE);
      return index;
    }
    const LResult result = answer(self, msg, wParam, lParam);
    // Deleting, clearing or selecting can all change what is shown, so the text is rebuilt after
    // each message instead of in every case. With no selection it is empty.
    self.text = current_ >= 0 ? items_.text(current_).str() : std::u16string();
    return result;
  }

 private:
  LResult answer(Window& self, unsigned msg, WParam wParam, LParam lParam) {
    const int index = IndexArg(wParam);
    switch (msg) {
      case CB_ADDSTRING: return insert(sorted_ ? items_.sortedPosition(TextArg(lParam)) : count(), TextArg(lParam));
      case CB_INSERTSTRING:
        if (index == -1) return insert(count(), TextArg(lParam));
        return index >= 0 && index <= count() ? insert(index, TextArg(lParam)) : CB_ERR;
      case CB_DELETESTRING:
        if (!valid(index)) return CB_ERR;
        items_.erase(index);
        if (current_ > index)
          --current_;
        else if (current_ == index)
          current_ = -1;
        return count();
      case CB_RESETCONTENT:
        items_.clear();
        current_ = -1;
        return 0;
      case CB_GETCOUNT: return count();
      case CB_GETCHANGECOUNT: return static_cast<LResult>(items_.changes());
      case CB_GETLBTEXT: return valid(index) ? CopyItemText(items_.text(index), lParam) : CB_ERR;
      case CB_GETLBTEXTLEN: return valid(index) ? static_cast<LResult>(items_.text(index).size()) : CB_ERR;
      case CB_SETITEMDATA:
        if (!valid(index)) return CB_ERR;
        items_.setData(index, lParam);
        return 1;
      case CB_GETITEMDATA: return valid(index) ? items_.data(index) : CB_ERR;
      case CB_SETCURSEL: current_ = valid(index) ? index : -1; return valid(index) ? index : CB_ERR;
      case CB_GETCURSEL: return current_;
      case CB_FINDSTRINGEXACT: return items_.find(index, TextArg(lParam), true);
      case WM_SETTEXT: {
        // A drop-down list shows only its items: the text selects the item that has it.
        const int found = items_.find(-1, TextArg(lParam), true);
        if (found < 0) return CB_ERR;
        current_ = found;
        return 1;
      }
      case WM_GETTEXT:
      case WM_GETTEXTLENGTH:
        self.text = current_ >= 0 ? items_.text(current_).str() : std::u16string();
        return DefaultHandling(self, msg, wParam, lParam);
      default: return DefaultHandling(self, msg, wParam, lParam);
    }
  }

  int count() const { return items_.size(); }
  bool valid(int index) const { return index >= 0 && index < count(); }

  LResult insert(int position, std::u16string_view text) {
    items_.insert(position, text);
    // An item put at or before the selected one pushes it down: with 2 selected, inserting at 2
    // makes it 3. No selection is -1, below every position, and stays so.
    if (current_ >= position) ++current_;
    return position;
  }

  const bool sorted_;
  ListItems items_;
  int current_ = -1;
};

}  // namespace

std::unique_ptr<WindowClass> CreateComboBoxClass(std::uint32_t style) { return std::make_unique<ComboBoxClass>(style); }

}  // namespace plat::detail

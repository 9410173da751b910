// List boxes: items with their data, single or multiple selection, caret,
// top index and tab stops. Selection changes made from code tell nobody; the
// user's (LB_USERSELECT, double clicks, arrow keys) raise LBN_SELCHANGE.
#include <algorithm>

#include "control_classes.h"
#include "list_items.h"
#include "plat/controls.h"

namespace plat::detail {
namespace {

class ListBoxClass : public WindowClass {
 public:
  explicit ListBoxClass(std::uint32_t style)
      : style_(style), multiple_((style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0) {}

  LResult handle(Window& self, unsigned msg, WParam wParam, LParam lParam) override {
    const int index = IndexArg(wParam);
    switch (msg) {
      case LB_ADDSTRING:
        return insert((style_ & LBS_SORT) ? items_.sortedPosition(TextArg(lParam)) : count(), TextArg(lParam));
      case LB_INSERTSTRING:
        if (index == -1) return insert(count(), TextArg(lParam));
        return index >= 0 && index <= count() ? insert(index, TextArg(lParam)) : LB_ERR;
      case LB_ADDITEMS: {
        const auto* source = reinterpret_cast<const ListItemSource*>(lParam);
        return source ? addItems(*source) : LB_ERR;
      }
      case LB_DELETESTRING: return valid(index) ? erase(index) : LB_ERR;
      case LB_RESETCONTENT:
        items_.clear();
        current_ = -1;
        caret_ = top_ = 0;
        return 0;
      case LB_GETCOUNT: return count();
      case LB_GETCHANGECOUNT: return static_cast<LResult>(items_.changes());
      case LB_GETTEXT: return valid(index) ? CopyItemText(items_.text(index), lParam) : LB_ERR;
      case LB_GETTEXTLEN: return valid(index) ? static_cast<LResult>(items_.text(index).size()) : LB_ERR;
      case LB_SETITEMDATA:
        if (!valid(index)) return LB_ERR;
        items_.setData(index, lParam);
        return 1;
      case LB_GETITEMDATA: return valid(index) ? items_.data(index) : LB_ERR;
      case LB_SETCURSEL:
        if (multiple_) return LB_ERR;
        if (index == -1) current_ = -1;
        if (!valid(index)) return LB_ERR;
        current_ = caret_ = index;
        return index;
      case LB_GETCURSEL:
        if (multiple_) return items_.empty() ? LB_ERR : caret_;
        return current_;
      case LB_SETSEL: return setSelected(static_cast<int>(lParam), wParam != 0);
      case LB_GETSEL:
        if (!valid(index)) return LB_ERR;
        return multiple_ ? items_.selected(index) : index == current_;
      case LB_GETSELCOUNT:
        if (!multiple_) return LB_ERR;
        return items_.selectedCount();
      case LB_GETSELITEMS: return selectedItems(static_cast<int>(wParam), reinterpret_cast<int*>(lParam));
      case LB_FINDSTRING:
      case LB_FINDSTRINGEXACT: return items_.find(index, TextArg(lParam), msg == LB_FINDSTRINGEXACT);
      case LB_SELECTSTRING: {
        if (multiple_) return LB_ERR;
        const int found = items_.find(index, TextArg(lParam), false);
        if (found >= 0) current_ = caret_ = found;
        return found;
      }
      case LB_SETTOPINDEX:
        if (!valid(index)) return LB_ERR;
        top_ = index;
        return 0;
      case LB_GETTOPINDEX: return top_;
      case LB_SETTABSTOPS: {
        const auto* stops = reinterpret_cast<const int*>(lParam);
        tabStops_.assign(stops, stops + (stops ? wParam : 0));
        return 1;
      }
      case LB_SETCARETINDEX:
        if (!valid(index)) return LB_ERR;
        caret_ = index;
        return 0;
      case LB_GETCARETINDEX: return caret_;
      case LB_USERSELECT: return userSelect(self, static_cast<int>(wParam), reinterpret_cast<const int*>(lParam));
      case WM_LBUTTONDBLCLK: {
        if (!valid(index)) return 0;
        const Wnd handle = self.handle;
        userSelect(self, 1, &index);
        NotifyIfAlive(handle, LBN_DBLCLK);
        return 0;
      }
      case WM_KEYDOWN:
        if (wParam == VK_F1) return DefaultHandling(self, msg, wParam, lParam);
        return keyDown(self, static_cast<unsigned>(wParam));
      default: return DefaultHandling(self, msg, wParam, lParam);
    }
  }

 private:
  int count() const { return items_.size(); }
  bool valid(int index) const { return index >= 0 && index < count(); }

  LResult insert(int position, std::u16string_view text) {
    // Read before the insertion. In an empty list the caret's 0 refers to no item, so it must stay
    // 0 and land on the first one; otherwise the caret moves along with its item.
    const bool wasEmpty = items_.empty();
    items_.insert(position, text);
    if (current_ >= position) ++current_;
    if (caret_ >= position && !wasEmpty) ++caret_;
    return position;
  }

  // A sorted list places each text where LB_ADDSTRING would; any other
  // list takes them all at its end, which moves neither selection nor caret.
  LResult addItems(const ListItemSource& source) {
    if (!(style_ & LBS_SORT)) {
      // Only a list without the sort style may take the items in one go; the branch below has to
      // find a place for each.
      items_.append(source);
      return count();
    }
    std::u16string text;
    for (int i = 0; i < source.count(); ++i) {
      // The same string is reused for each item, so it has to be emptied before the source appends
      // to it.
      text.clear();
      source.appendText(i, text);
      // Going through insert keeps selection and caret on their items. The data is set at the
      // returned index at once, before a later item can shift it.
      const auto index = static_cast<int>(insert(items_.sortedPosition(text), text));
      items_.setData(index, source.data(i));
    }
    return count();
  }

  LResult erase(int index) {
    items_.erase(index);
    if (current_ > index)
      --current_;
    else if (current_ == index)
      current_ = -1;
    if (caret_ > index) --caret_;
    caret_ = std::clamp(caret_, 0, std::max(0, count() - 1));
    top_ = std::clamp(top_, 0, std::max(0, count() - 1));
    return count();
  }

  LResult setSelected(int index, bool selected) {
    // -1 stands for all items and is let through; a single-selection list refuses the message
    // altogether.
    if (!multiple_ || (index != -1 && !valid(index))) return LB_ERR;
    if (index == -1) {
      items_.setAllSelected(selected);
    } else {
      items_.setSelected(index, selected);
      caret_ = index;
    }
    return 0;
  }

  LResult selectedItems(int capacity, int* out) const {
    if (!multiple_) return LB_ERR;
    return items_.selectedIndices(capacity, out);
  }

  // Makes the given items the whole new selection, as a user's choice would. All indices are
  // checked before anything changes, so one bad index leaves the list as it was and raises no
  // notice. A count of 0 clears the selection and leaves the caret.
  LResult userSelect(const Window& self, int selectCount, const int* indices) {
    if (selectCount > 0 && !indices) return LB_ERR;
    for (int i = 0; i < selectCount; ++i)
      if (!valid(indices[i])) return LB_ERR;
    if (multiple_) {
      items_.setAllSelected(false);
      for (int i = 0; i < selectCount; ++i) items_.setSelected(indices[i], true);
      if (selectCount > 0) caret_ = indices[selectCount - 1];
    } else {
      // A single-selection list takes the first index and ignores the rest.
      current_ = selectCount > 0 ? indices[0] : -1;
      if (selectCount > 0) caret_ = current_;
    }
    // Comes last because the control may be gone afterwards. It is sent even when the selection is
    // the same as before.
    NotifyIfAlive(self.handle, LBN_SELCHANGE);
    return 0;
  }

  // The dialog may take the key first; otherwise the arrows move a single selection.
  LResult keyDown(const Window& self, unsigned key) {
    if (style_ & LBS_WANTKEYBOARDINPUT) {
      const Wnd handle = self.handle;
      const LResult answer =
          SendMessage(self.parent, WM_VKEYTOITEM, MakeWParam(key, caret_), static_cast<LParam>(handle));
      if (answer == -2 || !Find(handle)) return 0;
    }
    if (multiple_ || items_.empty() || (key != VK_UP && key != VK_DOWN)) return 0;
    const int target = current_ < 0 ? caret_ : std::clamp(current_ + (key == VK_DOWN ? 1 : -1), 0, count() - 1);
    if (target == current_) return 0;
    current_ = caret_ = target;
    NotifyIfAlive(self.handle, LBN_SELCHANGE);
    return 0;
  }

  const std::uint32_t style_;
  const bool multiple_;
  ListItems items_;
  int current_ = -1;  // single selection: the selected item, -1 for none
  // Moves with the selection in a single-selection list; in a multiple one it is the item last set
  // by index or chosen last by the user.
  int caret_ = 0;
  int top_ = 0;
  std::vector<int> tabStops_;
};

}  // namespace

std::unique_ptr<WindowClass> CreateListBoxClass(std::uint32_t style) { return std::make_unique<ListBoxClass>(style); }

}  // namespace plat::detail

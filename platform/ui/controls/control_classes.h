// Internal: the classes of the standard controls, made by the factory, and
// what the list controls share.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plat/text.h"
#include "window_system.h"

namespace plat::detail {

std::unique_ptr<WindowClass> CreateLabelClass();
std::unique_ptr<WindowClass> CreateEditClass(std::uint32_t style);
std::unique_ptr<WindowClass> CreatePushButtonClass();
std::unique_ptr<WindowClass> CreateCheckBoxClass(std::uint32_t style);
std::unique_ptr<WindowClass> CreateRadioButtonClass(std::uint32_t style);
std::unique_ptr<WindowClass> CreateListBoxClass(std::uint32_t style);
std::unique_ptr<WindowClass> CreateComboBoxClass(std::uint32_t style);

// The BS_* kind of a button in its style.
constexpr std::uint32_t kButtonTypeMask = 0x0Fu;

// Notifies the dialog of a control that may have been destroyed by an earlier
// notification; a control must not touch its own state after notifying.
inline void NotifyIfAlive(Wnd control, unsigned code) {
  if (const Window* window = Find(control)) NotifyParent(*window, code);
}

// Text passed in lParam; a null pointer is the empty text.
inline std::u16string_view TextArg(LParam lParam) {
  const auto* text = reinterpret_cast<const char16_t*>(lParam);
  return text ? std::u16string_view(text) : std::u16string_view();
}

// An index passed in wParam, where -1 has a meaning of its own.
inline int IndexArg(WParam wParam) { return static_cast<int>(static_cast<LParam>(wParam)); }

struct ListItem {
  std::u16string text;
  LParam data = 0;
  bool selected = false;  // multiple-selection list boxes only
};

// Where a sorted list inserts text: after the items equal to it, so equal
// texts keep their order of insertion.
inline int SortedPosition(const std::vector<ListItem>& items, std::u16string_view text) {
  const auto after = std::upper_bound(items.begin(), items.end(), text,
                                      [](std::u16string_view t, const ListItem& item) {
                                        return CompareNoCase(t, item.text) < 0;
                                      });
  return static_cast<int>(after - items.begin());
}

// Searches from the item after start to the end, then from the top up to and
// including start (every item when start is not an index); -1 when none matches.
inline int FindItem(const std::vector<ListItem>& items, int start, std::u16string_view text,
                    bool exact) {
  const int count = static_cast<int>(items.size());
  if (start < 0 || start >= count) start = count - 1;
  for (int step = 1; step <= count; ++step) {
    const int index = (start + step) % count;
    const std::u16string& candidate = items[index].text;
    if (exact ? CompareNoCase(candidate, text) == 0 : StartsWithNoCase(candidate, text))
      return index;
  }
  return -1;
}

// Copies an item's text with its terminator into a caller's buffer large enough.
inline LResult CopyItemText(const ListItem& item, LParam buffer) {
  if (auto* out = reinterpret_cast<char16_t*>(buffer)) {
    item.text.copy(out, item.text.size());
    out[item.text.size()] = u'\0';
  }
  return static_cast<LResult>(item.text.size());
}

}  // namespace plat::detail

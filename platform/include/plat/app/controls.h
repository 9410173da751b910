// Typed wrappers of the standard controls. Text is UTF-16; indexes are
// those of the control (LB_ERR / CB_ERR when there is none).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "plat/export.h"
#include "plat/app/control.h"
#include "plat/controls.h"

namespace plat {

class PLAT_API ListBox : public Control {
 public:
  int AddString(std::u16string_view text);
  int InsertString(int index, std::u16string_view text);  // -1: at the end
  int DeleteString(int index);                            // the count left
  void ResetContent();
  int GetCount() const;
  std::u16string GetText(int index) const;  // empty for a bad index
  int GetTextLen(int index) const;
  int SetItemData(int index, LParam data);
  LParam GetItemData(int index) const;
  // Every item of the source with its data, as AddString and SetItemData
  // would add them one by one; the count of the list after.
  int AddItems(const ListItemSource& source);

  // Single selection lists.
  int SetCurSel(int index);  // -1: none
  int GetCurSel() const;
  // Multiple selection lists.
  int SetSel(int index, bool select = true);  // index -1: all
  bool GetSel(int index) const;
  int GetSelCount() const;
  std::vector<int> GetSelItems() const;  // ascending

  // Case-insensitive, from after `start` (-1: from the top), wrapping.
  int FindString(int start, std::u16string_view prefix) const;
  int FindStringExact(int start, std::u16string_view text) const;
  int SetTopIndex(int index);
  int GetTopIndex() const;
  int SetCaretIndex(int index);
  int GetCaretIndex() const;
  // Tab stops in dialog units.
  bool SetTabStops(const std::vector<int>& stops);
  bool SetTabStops(int stop) { return SetTabStops(std::vector<int>{stop}); }
};

class PLAT_API ComboBox : public Control {
 public:
  int AddString(std::u16string_view text);
  int InsertString(int index, std::u16string_view text);
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const;
  std::u16string GetLBText(int index) const;
  int SetItemData(int index, LParam data);
  LParam GetItemData(int index) const;
  int SetCurSel(int index);
  int GetCurSel() const;
  int FindStringExact(int start, std::u16string_view text) const;
};

class PLAT_API Edit : public Control {
 public:
  void SetLimitText(int maxChars);  // 0: the largest
  int GetLimitText() const;
  void SetSel(int start, int end);  // end -1: to the end
  void ReplaceSel(std::u16string_view text);
  void SetReadOnly(bool readOnly = true);
};

class PLAT_API Button : public Control {
 public:
  unsigned GetCheck() const;  // BST_*
  void SetCheck(unsigned state);
  void Click();
};

}  // namespace plat

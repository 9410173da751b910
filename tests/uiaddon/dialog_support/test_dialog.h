// A modeless test dialog whose fields run the recipient filters on every
// change, as the recipient editors do.
#pragma once
#include "dialog_support/edit_filters.h"
#include "plat/types.h"

constexpr int NameField = 1001;
constexpr int FaxField = 1004;
constexpr int FilteredField = 1030;  // runs the filter kind chosen by the test
constexpr int RecipientListBox = 1008;

struct FieldFilter {
  char16_t low = u'0', high = u'9';
  FilterKind kind = FilterKind::Range;
};

class TestDialog {
 public:
  explicit TestDialog(FieldFilter filter = {});
  ~TestDialog();
  plat::Wnd wnd() const { return wnd_; }

 private:
  plat::Wnd wnd_;
};

/*
 * Opens the dialog the tests type into and passes each changed field's text to the filter
 * belonging to that field. The filter for FilteredField sits in a file-level variable set by the
 * newest TestDialog, so two open dialogs would share it.
 */
#include "test_dialog.h"

#include <gtest/gtest.h>

#include "frame/addon_entry.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/window.h"

namespace {
FieldFilter currentFilter;

plat::LResult FilterProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  if (msg != plat::WM_COMMAND || plat::HiWord(wParam) != plat::EN_CHANGE) return 0;
  // Holds 30 characters and the terminator.
  char16_t text[31];
  const int id = plat::LoWord(wParam);
  plat::GetDlgItemText(dialog, id, text, 31);
  if (id == FaxField) FilterFaxNumber(dialog, id, text);
  if (id == NameField) FilterEditText(dialog, id, text, u'[', u']', FilterKind::NotTwo);
  if (id == FilteredField) FilterEditText(dialog, id, text, currentFilter.low, currentFilter.high, currentFilter.kind);
  return 1;
}

plat::Instance TestInstance() { return plat::ModuleOf(reinterpret_cast<const void*>(&FilterProc)); }
}  // namespace

TestDialog::TestDialog(FieldFilter filter) {
  // Set before the dialog is created, so that any change notice finds the filter in place.
  currentFilter = filter;
  DllInitialize(TestInstance(), ProcessAttach, nullptr);
  wnd_ = plat::CreateDialogParam(TestInstance(), 900, plat::NoWnd, FilterProc, 0);
  EXPECT_NE(wnd_, plat::NoWnd);
  plat::ShowWindow(wnd_, plat::SW_SHOW);
}

TestDialog::~TestDialog() { plat::DestroyWindow(wnd_); }

/*
 * Opens a modeless dialog from the test program's resources and checks that EnableDlgItem switches
 * one control off and on, and ignores a number the dialog does not have.
 */
#include <gtest/gtest.h>

#include "dialog_items.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/window.h"
#include "support/test_program.h"

namespace {

constexpr int ItemsDialog = 900, NameField = 1001, FaxField = 1004;

plat::LResult QuietProc(plat::Wnd, unsigned, plat::WParam, plat::LParam) { return 0; }

TEST(DialogItems, EnableDlgItemActsOnlyOnControlsTheDialogHas) {
  const plat::Wnd dialog = plat::CreateDialogParam(TestProgram(), ItemsDialog, plat::NoWnd, QuietProc, 0);
  ASSERT_NE(dialog, plat::NoWnd);
  EnableDlgItem(dialog, FaxField, false);
  EXPECT_FALSE(plat::inspect::Enabled(dialog, FaxField));
  // The neighbouring field must stay enabled, which shows that the call reaches just the control
  // it names.
  EXPECT_TRUE(plat::inspect::Enabled(dialog, NameField));
  EnableDlgItem(dialog, FaxField, true);
  EXPECT_TRUE(plat::inspect::Enabled(dialog, FaxField));
  EnableDlgItem(dialog, 4242, false);  // no such control: nothing happens
  EXPECT_FALSE(plat::inspect::Exists(dialog, 4242));
  plat::DestroyWindow(dialog);
}

}  // namespace

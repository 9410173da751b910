/*
 * Switches one control of a live TestDialog off and on again, checking that its neighbour keeps
 * its state and that an id the dialog lacks does not bring a control into being.
 */
#include <gtest/gtest.h>

#include "dialog_items.h"
#include "plat/agent.h"
#include "test_dialog.h"

namespace {

TEST(DialogItems, EnableDlgItemActsOnlyOnControlsTheDialogHas) {
  TestDialog dialog;
  EnableDlgItem(dialog.wnd(), FaxField, false);
  EXPECT_FALSE(plat::inspect::Enabled(dialog.wnd(), FaxField));
  EXPECT_TRUE(plat::inspect::Enabled(dialog.wnd(), NameField));
  EnableDlgItem(dialog.wnd(), FaxField, true);
  EXPECT_TRUE(plat::inspect::Enabled(dialog.wnd(), FaxField));
  EnableDlgItem(dialog.wnd(), 4242, false);   // no such control: nothing happens
  EXPECT_FALSE(plat::inspect::Exists(dialog.wnd(), 4242));
}

}  // namespace

/*
 * Runs the recipient dialog against a scripted user, with a fresh temporary directory standing in
 * for the Windows directory in each test. SetUp publishes that directory before it initialises the
 * module, Run plays one dialog, and TearDown detaches the user and deletes the directory.
 */
#include "recipient_dialog_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "dialog_support/recipient_list_state.h"
#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "recipient_dialog/recipient_dialog.h"

void RecipientDialogTest::SetUp() {
  // mkdtemp replaces the six X characters in place, so this must be a writable array; afterwards
  // it holds the real path.
  char pattern[] = "/tmp/recipient-dialog-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  windowsDir = pattern;
  plat::SetSetting("PLOV_WINDIR", windowsDir);
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&AddTyped)), ProcessAttach, nullptr);
  hostPrinterSettings = &printer;
  plat::TheJournal().clear();
}

void RecipientDialogTest::TearDown() {
  plat::SetUserAgent(nullptr);
  hostPrinterSettings = nullptr;
  std::filesystem::remove_all(windowsDir);
}

plat::LResult RecipientDialogTest::Run(plat::StepUser& user) {
  plat::SetUserAgent(&user);
  const plat::LResult result = plat::DialogBoxParam(moduleInstance, 101, plat::NoWnd, RecipientDlgProc, 0);
  // The streamed operand is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(user.failures().empty()) << user.failures().front();
  EXPECT_TRUE(user.finished());
  return result;
}

void AddTyped(plat::Wnd dialog, std::u16string_view name, std::u16string_view number) {
  plat::user::Type(dialog, 1001, name);
  plat::user::Type(dialog, 1004, number);
  plat::user::Click(dialog, 1006);
}

/*
 * Opens the recipient dialog as the host would: the addon is attached, given the fixture's printer
 * settings, and a scripted user then drives the dialog's own procedure.
 */
#include "recipient_dialog_fixture.h"

#include "dialog_support/recipient_list_state.h"
#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "recipient_dialog/recipient_dialog.h"
#include "resources/plovui_ids.h"
#include "support/user_scope.h"

void RecipientDialogTest::SetUp() {
  // AddTyped serves only as an address inside this module.
  DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&AddTyped)), ProcessAttach, nullptr);
  hostPrinterSettings = &printer;
}

// The pointer leads into the fixture, which is destroyed after the test.
void RecipientDialogTest::TearDown() { hostPrinterSettings = nullptr; }

plat::LResult RecipientDialogTest::Run(plat::StepUser& user) {
  UserScope scope(user);
  return plat::DialogBoxParam(moduleInstance, IDD_RECIPIENTS, plat::NoWnd, RecipientDlgProc, 0);
}

void AddTyped(plat::Wnd dialog, std::u16string_view name, std::u16string_view number) {
  plat::user::Type(dialog, IDC_RECIPIENT_NAME, name);
  plat::user::Type(dialog, IDC_NUMBER, number);
  plat::user::Click(dialog, IDC_ADD_RECIPIENT);
}

/*
 * Runs a modal dialog whose procedure hands the key back through the pointer `answer`.
 * AskHoldKeyInWindow aims it at its own local while the window runs, so only one such window can
 * run at a time. OnOk stores a key only once it has passed CheckHoldKey; cancelling leaves the
 * local empty, which is reported as the error.
 */
#include "command/hold_key_window.h"

#include "command/hold_key_window_ids.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "secrets/hold_key.h"

namespace {

// The window's answer while it runs; cleared as soon as it is taken.
std::optional<std::string>* answer = nullptr;

void OnOk(plat::Wnd dialog) {
  std::string error;
  std::optional<std::string> key = CheckHoldKey(
      plat::ToUtf8(plat::GetDlgItemText(dialog, IDC_HOLD_KEY, static_cast<int>(HoldKeyDigits) + 1)), error);
  if (!key) {
    plat::MessageBox(dialog, plat::FromUtf8(error), u"Säker utskrift", plat::MB_OK | plat::MB_ICONWARNING);
    // The window stays open for another try.
    return;
  }
  *answer = std::move(key);
  plat::EndDialog(dialog, plat::IDOK);
}

plat::LResult HoldKeyDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  if (msg == plat::WM_INITDIALOG) {
    plat::SendDlgItemMessage(dialog, IDC_HOLD_KEY, plat::EM_LIMITTEXT, HoldKeyDigits, 0);
    return 1;
  }
  if (msg != plat::WM_COMMAND) return 0;
  switch (plat::LoWord(wParam)) {
    case plat::IDOK: OnOk(dialog); return 1;
    case plat::IDCANCEL: plat::EndDialog(dialog, plat::IDCANCEL); return 1;
    default: return 0;
  }
}

}  // namespace

std::optional<std::string> AskHoldKeyInWindow(std::string& error) {
  std::optional<std::string> key;
  answer = &key;
  // The dialog template belongs to the module holding this code, found through the function's own
  // address.
  const plat::Instance instance = plat::ModuleOf(reinterpret_cast<const void*>(&AskHoldKeyInWindow));
  plat::DialogBoxParam(instance, IDD_HOLD_KEY, plat::NoWnd, HoldKeyDlgProc, 0);
  answer = nullptr;
  if (!key) error = "ingen kod för säker utskrift: avbruten";
  return key;
}

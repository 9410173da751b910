/*
 * Opens dialogs from the caller templates and notes in a CallerLog what reaches them. The log's
 * address travels as the creation parameter, is kept as a window property from WM_INITDIALOG on,
 * and later messages look it up there. One procedure serves both forms of dialog; a second
 * property marks the modal one, which ends itself on a result command.
 */
#include "support/caller_dialog.h"

#include <gtest/gtest.h>

#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/system.h"
#include "plat/window.h"

// The caller templates' table, compiled into this library: the module that
// holds it is the one the templates are registered under.
extern const plat::ResourceTable plov_test_support_caller_dialogs_resources;

namespace {

constexpr std::u16string_view LogProperty = u"test.CallerLog";
constexpr std::u16string_view ModalProperty = u"test.Modal";

plat::LResult CallerProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  if (msg == plat::WM_INITDIALOG) {
    plat::SetProp(dialog, LogProperty, reinterpret_cast<void*>(lParam));
    plat::SetForegroundWindow(dialog);
    return 1;
  }
  // A message that comes before WM_INITDIALOG finds no log and is left unhandled.
  auto* log = static_cast<CallerLog*>(plat::GetProp(dialog, LogProperty));
  if (!log) return 0;
  if (msg == plat::WM_ENABLE) log->enables.push_back(static_cast<int>(wParam));
  if (msg == plat::WM_COMMAND) {
    const int id = plat::LoWord(wParam);
    if (id != IDM_IMPORT_NAME_NUMBER && id != IDM_IMPORT_WHOLE_ENTRIES) return 0;
    log->commands.push_back(id);
    // Only a modal dialog may be ended with EndDialog; the id given here becomes the result of
    // RunModalCaller.
    if (plat::GetProp(dialog, ModalProperty)) plat::EndDialog(dialog, id);
    return 1;
  }
  return 0;
}

plat::LResult ModalCallerProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  // CallerProc tests only whether the property is there, so any non-null value would do.
  if (msg == plat::WM_INITDIALOG) plat::SetProp(dialog, ModalProperty, reinterpret_cast<void*>(1));
  return CallerProc(dialog, msg, wParam, lParam);
}

plat::Instance TestInstance() { return plat::ModuleOf(&plov_test_support_caller_dialogs_resources); }

}  // namespace

CallerDialog::CallerDialog(int templateId) {
  // Created in the body rather than the initializer list: log_ is declared after wnd_ and must
  // exist before messages can be logged to it.
  wnd_ = plat::CreateDialogParam(TestInstance(), templateId, plat::NoWnd, CallerProc,
                                 reinterpret_cast<plat::LParam>(&log_));
  EXPECT_NE(wnd_, plat::NoWnd);
  plat::ShowWindow(wnd_, plat::SW_SHOW);
  plat::SetForegroundWindow(wnd_);
}

// The window goes while log_ still exists, so messages sent during its destruction have a log to
// write to.
CallerDialog::~CallerDialog() { plat::DestroyWindow(wnd_); }

int RunModalCaller(int templateId, CallerLog& log) {
  return static_cast<int>(plat::DialogBoxParam(TestInstance(), templateId, plat::NoWnd, ModalCallerProc,
                                               reinterpret_cast<plat::LParam>(&log)));
}

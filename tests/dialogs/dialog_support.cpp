/*
 * Sets up and takes down what a dialog test needs: the add-on started on the test program's
 * module, an empty journal and a scripted user who answers the dialogs.
 */
#include "dialog_support.h"

#include <gtest/gtest.h>

#include "frame/addon_entry.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"

namespace {
plat::LResult OwnerProc(plat::Wnd, unsigned, plat::WParam, plat::LParam) { return 0; }
plat::Instance TestInstance() { return plat::ModuleOf(reinterpret_cast<const void*>(&OwnerProc)); }
}  // namespace

DialogTest::DialogTest() {
  DllInitialize(TestInstance(), ProcessAttach, nullptr);
  plat::TheJournal().clear();
  plat::SetUserAgent(&user);
}

DialogTest::~DialogTest() {
  // front() is reached only when the check fails, so the list is not empty then.
  EXPECT_TRUE(user.failures().empty()) << user.failures().front();
  EXPECT_TRUE(user.finished());
  // The agent pointer refers to the member user, so it is cleared before that member is destroyed.
  plat::SetUserAgent(nullptr);
}

OwnerWindow::OwnerWindow(int templateId)
    : wnd_(plat::CreateDialogParam(TestInstance(), templateId, plat::NoWnd, OwnerProc, 0)) {
  EXPECT_NE(wnd_, plat::NoWnd);
  plat::ShowWindow(wnd_, plat::SW_SHOW);
}

OwnerWindow::~OwnerWindow() { plat::DestroyWindow(wnd_); }

FaxRecipient MakeRecipient(std::string_view name, std::string_view number, bool speedDial) {
  // Fields not set below keep their default values.
  FaxRecipient recipient = DefaultFaxRecipient;
  plat::WideToAnsiField(plat::AnsiToWide(name), recipient.name, FaxTextField);
  plat::WideToAnsiField(plat::AnsiToWide(number), recipient.faxNumber, FaxTextField);
  recipient.isSpeedDial = speedDial ? 1 : 0;
  return recipient;
}

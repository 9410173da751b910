/*
 * Finds the window in front at the start, blocks it for the run, and later releases it and posts
 * the result's kind. TakeCaller's result must reach NotifyCaller, or that window stays disabled.
 */
#include "exchange/caller_window.h"

#include "plat/window.h"
#include "records/import_selection.h"
#include "records/source_type.h"

Caller TakeCaller() {
  Caller caller;
  caller.wnd = plat::GetForegroundWindow();
  if (caller.wnd == plat::NoWnd) return caller;
  // The limit applies only to a window that has the recipient list; otherwise it stays 0.
  if (plat::GetDlgItem(caller.wnd, IDC_RECIPIENT_LIST) != plat::NoWnd) caller.limit = CallerRecordLimit;
  plat::EnableWindow(caller.wnd, false);
  return caller;
}

void NotifyCaller(const Caller& caller, int sourceType) {
  if (caller.wnd == plat::NoWnd) return;
  plat::EnableWindow(caller.wnd, true);
  plat::SetForegroundWindow(caller.wnd);
  const unsigned command = sourceType == SourceSpeedDial ? IDM_IMPORT_WHOLE_ENTRIES : IDM_IMPORT_NAME_NUMBER;
  // Posting does not wait for the caller to handle the command.
  plat::PostMessage(caller.wnd, plat::WM_COMMAND, plat::MakeWParam(command, 0), 0);
}

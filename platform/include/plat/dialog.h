// Dialogs built from resource templates, with dialog procedures, modal
// message loops and results.
#pragma once
#include "plat/export.h"
#include "plat/types.h"
#include "plat/window.h"

namespace plat {

// A dialog procedure answers a message with nonzero when it handled it
// (for WM_INITDIALOG: nonzero lets the dialog manager set the focus to the
// first tab stop; zero means the procedure set the focus itself).
using DialogProc = LResult (*)(Wnd dialog, unsigned msg, WParam wParam, LParam lParam);

enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Runs the dialog modally: builds it from template templateId of the
// module, disables the owner, sends WM_INITDIALOG with initParam, runs the
// message loop until EndDialog, re-enables the owner and returns the result.
// Returns -1 when the template does not exist or the dialog cannot be
// created. While the loop has nothing to deliver, the user agent acts.
PLAT_API LResult DialogBoxParam(Instance instance, int templateId, Wnd owner, DialogProc proc, LParam initParam);

// Creates the dialog without a loop of its own (modeless); NoWnd on failure.
PLAT_API Wnd CreateDialogParam(Instance instance, int templateId, Wnd owner, DialogProc proc, LParam initParam);

// Ends a modal dialog with the result once its procedure returns.
PLAT_API bool EndDialog(Wnd dialog, LResult result);

// The template number a dialog was built from; 0 for other windows.
PLAT_API int GetDialogTemplateId(Wnd dialog);

// The dialog manager's handling of keys: Return clicks the default button
// (IDOK when there is none), Escape sends WM_COMMAND IDCANCEL, Tab moves the
// focus to the next tab stop.
PLAT_API void DialogKey(Wnd dialog, unsigned virtualKey);

}  // namespace plat

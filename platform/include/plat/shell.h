// Message boxes, beeps, help and painting.
#pragma once
#include <cstdint>
#include <string_view>

#include "plat/export.h"
#include "plat/resources.h"
#include "plat/types.h"

namespace plat {

// --- Message boxes ----------------------------------------------------------------
enum : unsigned {
  MB_OK = 0x0000u,
  MB_OKCANCEL = 0x0001u,
  MB_YESNOCANCEL = 0x0003u,
  MB_YESNO = 0x0004u,
  MB_ICONERROR = 0x0010u,
  MB_ICONQUESTION = 0x0020u,
  MB_ICONWARNING = 0x0030u,
  MB_ICONINFORMATION = 0x0040u,
  MB_DEFBUTTON1 = 0x0000u,
  MB_DEFBUTTON2 = 0x0100u,
  MB_DEFBUTTON3 = 0x0200u,
  MB_APPLMODAL = 0x0000u,
  MB_SYSTEMMODAL = 0x1000u,
  MB_TASKMODAL = 0x2000u,
  MB_TYPEMASK = 0x000Fu,
  MB_ICONMASK = 0x00F0u,
  MB_DEFMASK = 0x0F00u
};
// Shows a message box owned by owner (NoWnd: none) and returns the button
// the user chose: IDOK, IDCANCEL, IDYES or IDNO (plat/dialog.h).
PLAT_API int MessageBox(Wnd owner, std::u16string_view text, std::u16string_view caption, unsigned type);

// --- Beeps --------------------------------------------------------------------------
constexpr unsigned BEEP_SIMPLE = 0xFFFFFFFFu;  // MessageBeep(-1)
PLAT_API void MessageBeep(unsigned type);      // 0: the default beep

// --- Help --------------------------------------------------------------------------------
enum : unsigned {
  HELP_CONTEXT = 0x0001u,
  HELP_QUIT = 0x0002u,
  HELP_INDEX = 0x0003u,
  HELP_CONTEXTPOPUP = 0x0008u,
  HELP_WM_HELP = 0x000Cu
};
// Opens the help file at a context number, or closes it (HELP_QUIT).
PLAT_API bool WinHelp(Wnd wnd, std::u16string_view helpFile, unsigned command, std::uintptr_t data);

// F1 in a dialog sends WM_HELP with a pointer to this.
struct HelpInfo {
  int controlId;  // the focused control, or the dialog's template id
  Wnd control;
};

// --- Painting ------------------------------------------------------------------------
// Called while a window handles WM_PAINT: draws the source area of a bitmap
// at the target area of the window, stretched when the sizes differ.
PLAT_API void DrawBitmap(Wnd wnd, const Bitmap* bitmap, Rect source, Rect target);
// Asks the window to paint now (sends WM_PAINT).
PLAT_API void UpdateWindow(Wnd wnd);

}  // namespace plat

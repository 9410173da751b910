// The screen: what a view of the window model needs to read, and the screen
// library that shows the model as real windows when a person is at a display.
// The library is loaded at run time (never linked), so that nothing else of
// the system depends on the toolkit it is built on.
#pragma once
#include <string>
#include <vector>

#include "plat/export.h"
#include "plat/resources.h"
#include "plat/types.h"

namespace plat {

class UserAgent;

// --- The window model as a view reads it ---------------------------------------
// The process's own top-level dialogs (no proxies), in the order they were made.
PLAT_API std::vector<Wnd> GetTopLevelDialogs();
// A dialog's controls in template order (the tab order).
PLAT_API std::vector<Wnd> GetChildWindows(Wnd dialog);
PLAT_API ControlKind GetControlKind(Wnd control);
// The template a dialog was built from; null for other windows.
PLAT_API const DialogTemplate* GetDialogTemplate(Wnd dialog);
// The module whose resources the dialog came from.
PLAT_API Instance GetDialogInstance(Wnd dialog);
// A descriptor that is readable whenever another process waits for this one
// on the desktop (a new connection, or more of a request); made on first
// use, -1 without a desktop. A view waits on it to serve other processes live.
PLAT_API int DesktopSocket();

// --- The screen library ------------------------------------------------------------
// The library's file name, looked up beside the platform library.
inline constexpr const char* ScreenLibraryName = "libplovscreen.so";
// Its entry points (extern "C").
using CreateScreenUserFunction = UserAgent* (*)();
inline constexpr const char* CreateScreenUserEntry = "PlovCreateScreenUser";
using SaveWindowPictureFunction = bool (*)(Wnd, const char* pngPath);
inline constexpr const char* SaveWindowPictureEntry = "PlovSaveWindowPicture";

// True when a display is named (DISPLAY or WAYLAND_DISPLAY).
PLAT_API bool DisplayPresent();
// The person at the screen, from the library (loaded once); null when the
// library is missing or cannot open the display.
PLAT_API UserAgent* ScreenUser();
// Why no person at the screen can answer, in the user's words (no display
// named, the display named cannot be opened, the library missing); empty
// when one can.
PLAT_API std::string WhyNoScreen();
// True when the person at the screen answers this process's dialogs (a
// secret is then asked in a window rather than at a terminal).
PLAT_API bool PersonAtScreen();
// Renders a shown dialog as the screen would show it into a PNG file
// (UTF-8 path); false without the screen library.
PLAT_API bool SaveWindowPicture(Wnd dialog, const std::string& pngPath);

}  // namespace plat

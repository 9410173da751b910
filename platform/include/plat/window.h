// Windows: handles, messages, the message queue, text, enabling and showing,
// focus, owners, properties and the foreground window.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "plat/export.h"
#include "plat/types.h"

namespace plat {

// --- Window messages ---------------------------------------------------------
// Numbers are this layer's own; they mean the same in every process of the
// system (commands are posted across processes).
enum : unsigned {
  WM_NULL = 0,
  WM_CREATE,
  WM_DESTROY,
  WM_INITDIALOG,  // wParam: focus control, lParam: the dialog's init parameter
  WM_COMMAND,     // wParam: MakeWParam(control id, notification), lParam: control handle or 0
  WM_PAINT,       // the window is drawn; see plat/shell.h for painting
  WM_HELP,        // F1: lParam points to a HelpInfo
  WM_CLOSE,       // the close box or Alt+F4
  WM_SETTEXT,     // lParam: const char16_t*
  WM_GETTEXT,     // wParam: buffer characters, lParam: char16_t* buffer; returns length
  WM_GETTEXTLENGTH,
  WM_ENABLE,      // wParam: 1 enabled, 0 disabled (sent after the change)
  WM_SHOWWINDOW,  // wParam: 1 shown, 0 hidden
  WM_SETFOCUS,
  WM_KILLFOCUS,
  WM_KEYDOWN,        // wParam: virtual key
  WM_CHAR,           // wParam: the character (UTF-16 code unit)
  WM_PASTE,          // lParam: const char16_t* text the user pastes
  WM_LBUTTONDBLCLK,  // wParam: item index for lists
  WM_VKEYTOITEM,     // to a list box's owner: wParam MakeWParam(key, caret), lParam: list box.
                     // The owner answers -2 (handled) or -1/0 (default handling).
  WM_NEXTDLGCTL,
  WM_USER = 0x0400
};

// Virtual keys the layer knows.
enum : unsigned {
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_ESCAPE = 0x1B,
  VK_UP = 0x26,
  VK_DOWN = 0x28,
  VK_DELETE = 0x2E,
  VK_F1 = 0x70
};

// --- Window styles (shared by templates and windows) -----------------------
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000u;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000u;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000u;
inline constexpr std::uint32_t WS_GROUP = 0x00020000u;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000u;  // the dialog has a close box
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000u;
inline constexpr std::uint32_t WS_POPUP = 0x80000000u;
inline constexpr std::uint32_t WS_CHILD = 0x40000000u;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000u;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000u;
inline constexpr std::uint32_t WS_BORDER = 0x00800000u;
inline constexpr std::uint32_t DS_MODALFRAME = 0x0080u;
inline constexpr std::uint32_t DS_SYSMODAL = 0x0002u;
inline constexpr std::uint32_t DS_CENTER = 0x0800u;
inline constexpr std::uint32_t DS_SETFONT = 0x0040u;

// --- Messages and the queue ----------------------------------------------------
// Sends a message straight to the window's procedure; 0 for an unknown window.
PLAT_API LResult SendMessage(Wnd wnd, unsigned msg, WParam wParam, LParam lParam);
// Queues a message for the window; delivered by the message loop of the
// process (a modal dialog's loop, or PumpMessages).
PLAT_API bool PostMessage(Wnd wnd, unsigned msg, WParam wParam, LParam lParam);
// Delivers every queued message; returns how many were delivered.
PLAT_API int PumpMessages();

// --- Windows ---------------------------------------------------------------------
PLAT_API bool IsWindow(Wnd wnd);
PLAT_API bool DestroyWindow(Wnd wnd);

PLAT_API bool SetWindowText(Wnd wnd, std::u16string_view text);
// Copies at most bufferChars - 1 characters and terminates; returns the length copied.
PLAT_API int GetWindowText(Wnd wnd, char16_t* buffer, int bufferChars);
PLAT_API std::u16string GetWindowText(Wnd wnd);
PLAT_API int GetWindowTextLength(Wnd wnd);

// Returns true when the window was disabled before the call.
PLAT_API bool EnableWindow(Wnd wnd, bool enable);
PLAT_API bool IsWindowEnabled(Wnd wnd);
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5 };
// Returns true when the window was visible before the call.
PLAT_API bool ShowWindow(Wnd wnd, int command);
// True when the window and all its parents are visible.
PLAT_API bool IsWindowVisible(Wnd wnd);

// Returns the window that had the focus.
PLAT_API Wnd SetFocus(Wnd wnd);
PLAT_API Wnd GetFocus();

PLAT_API Wnd GetParent(Wnd wnd);  // a control's dialog; a dialog's owner
PLAT_API Wnd GetOwner(Wnd wnd);
PLAT_API Wnd GetActiveWindow();  // the innermost active top-level window of this process
PLAT_API Wnd GetForegroundWindow();
PLAT_API bool SetForegroundWindow(Wnd wnd);

PLAT_API std::uint32_t GetWindowStyle(Wnd wnd);
PLAT_API Rect GetClientRect(Wnd wnd);  // pixels

// Window properties by name.
PLAT_API bool SetProp(Wnd wnd, std::u16string_view name, void* value);
PLAT_API void* GetProp(Wnd wnd, std::u16string_view name);
PLAT_API void* RemoveProp(Wnd wnd, std::u16string_view name);

// --- Controls of a dialog ---------------------------------------------------------
PLAT_API Wnd GetDlgItem(Wnd dialog, int id);
PLAT_API int GetDlgCtrlID(Wnd control);
PLAT_API LResult SendDlgItemMessage(Wnd dialog, int id, unsigned msg, WParam wParam, LParam lParam);
PLAT_API bool SetDlgItemText(Wnd dialog, int id, std::u16string_view text);
PLAT_API int GetDlgItemText(Wnd dialog, int id, char16_t* buffer, int bufferChars);
PLAT_API std::u16string GetDlgItemText(Wnd dialog, int id, int maxChars);
PLAT_API bool SetDlgItemInt(Wnd dialog, int id, unsigned value, bool isSigned);

}  // namespace plat

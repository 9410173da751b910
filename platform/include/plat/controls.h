// Standard controls: their styles, messages and notifications. Each control
// answers its messages in its own file under platform/ui/controls.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "plat/export.h"
#include "plat/window.h"

namespace plat {

// --- Styles --------------------------------------------------------------------
// static
inline constexpr std::uint32_t SS_LEFT = 0x0000u;
inline constexpr std::uint32_t SS_CENTER = 0x0001u;
inline constexpr std::uint32_t SS_RIGHT = 0x0002u;
inline constexpr std::uint32_t SS_BITMAP = 0x000Eu;
// edit
inline constexpr std::uint32_t ES_LEFT = 0x0000u;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004u;
inline constexpr std::uint32_t ES_PASSWORD = 0x0020u;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080u;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040u;
inline constexpr std::uint32_t ES_READONLY = 0x0800u;
inline constexpr std::uint32_t ES_NUMBER = 0x2000u;
inline constexpr std::uint32_t ES_WANTRETURN = 0x1000u;
// buttons
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0000u;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001u;
inline constexpr std::uint32_t BS_CHECKBOX = 0x0002u;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x0003u;
inline constexpr std::uint32_t BS_RADIOBUTTON = 0x0004u;
inline constexpr std::uint32_t BS_GROUPBOX = 0x0007u;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x0009u;
// list box
inline constexpr std::uint32_t LBS_NOTIFY = 0x0001u;
inline constexpr std::uint32_t LBS_SORT = 0x0002u;
inline constexpr std::uint32_t LBS_MULTIPLESEL = 0x0008u;
inline constexpr std::uint32_t LBS_USETABSTOPS = 0x0080u;
inline constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x0100u;
inline constexpr std::uint32_t LBS_WANTKEYBOARDINPUT = 0x0400u;
inline constexpr std::uint32_t LBS_EXTENDEDSEL = 0x0800u;
// combo box
inline constexpr std::uint32_t CBS_DROPDOWNLIST = 0x0003u;
inline constexpr std::uint32_t CBS_SORT = 0x0100u;

// --- Notifications (high word of WM_COMMAND's wParam) ----------------------------
enum : unsigned {
  BN_CLICKED = 0,
  EN_SETFOCUS = 0x0100,
  EN_KILLFOCUS = 0x0200,
  EN_CHANGE = 0x0300,
  EN_MAXTEXT = 0x0501,
  LBN_SELCHANGE = 1,
  LBN_DBLCLK = 2,
  CBN_SELCHANGE = 1,
  CBN_DBLCLK = 2
};

// --- Results of list boxes and combo boxes ------------------------------------
constexpr LResult LB_ERR = -1;
constexpr LResult CB_ERR = -1;

// --- Messages --------------------------------------------------------------------
// Windows' names; the numbers are this layer's own, as all message numbers.
enum : unsigned {
  // buttons
  BM_GETCHECK = 0x00F0,
  BM_SETCHECK,
  BM_CLICK,
  // edit
  EM_GETSEL = 0x00B0,  // wParam: int* start or 0, lParam: int* end or 0; returns MakeWParam(start, end)
  EM_SETSEL,           // wParam: start, lParam: end (-1: to the end; start -1: no selection)
  EM_REPLACESEL,       // lParam: const char16_t*; replaces the selection, raises EN_CHANGE
  EM_LIMITTEXT,        // wParam: limit in characters (0: the largest)
  EM_GETLIMITTEXT,
  EM_SETREADONLY,      // wParam: 1 read-only
  EM_SETPASSWORDCHAR,  // wParam: the mask character, 0 for none
  EM_GETPASSWORDCHAR,
  // list box
  LB_ADDSTRING = 0x0180,  // lParam: const char16_t*; sorted lists insert in order; returns index
  LB_INSERTSTRING,        // wParam: index (-1: end), lParam: text
  LB_DELETESTRING,        // wParam: index; returns the count left
  LB_RESETCONTENT,
  LB_GETCOUNT,
  LB_GETTEXT,  // wParam: index, lParam: char16_t* buffer (large enough); returns length
  LB_GETTEXTLEN,
  LB_SETITEMDATA,  // wParam: index, lParam: data
  LB_GETITEMDATA,
  LB_SETCURSEL,        // single selection: wParam index (-1: none)
  LB_GETCURSEL,        // single: the selection; multiple: the caret item
  LB_SETSEL,           // multiple: wParam 1 select / 0 deselect, lParam index (-1: all)
  LB_GETSEL,           // wParam: index; > 0 when selected
  LB_GETSELCOUNT,      // multiple selection lists; LB_ERR for single
  LB_GETSELITEMS,      // wParam: capacity, lParam: int* indices; returns how many, ascending
  LB_FINDSTRING,       // wParam: start index (-1: from the top), lParam: prefix; case-insensitive, wraps
  LB_FINDSTRINGEXACT,  // same, whole text
  LB_SELECTSTRING,     // single selection lists: find by prefix and select
  LB_SETTOPINDEX,
  LB_GETTOPINDEX,
  LB_SETTABSTOPS,  // wParam: count, lParam: const int* stops in dialog units
  LB_SETCARETINDEX,
  LB_GETCARETINDEX,
  // combo box (drop-down list)
  CB_ADDSTRING = 0x0140,
  CB_INSERTSTRING,
  CB_DELETESTRING,
  CB_RESETCONTENT,
  CB_GETCOUNT,
  CB_GETLBTEXT,  // wParam: index, lParam: char16_t* buffer; returns length
  CB_GETLBTEXTLEN,
  CB_SETITEMDATA,
  CB_GETITEMDATA,
  CB_SETCURSEL,
  CB_GETCURSEL,
  CB_FINDSTRINGEXACT
};

// --- The layer's own messages --------------------------------------------------------
// No Windows message does these: what a user does to a list, a whole list
// filled at once, and what a view of the list needs. Numbered on from each
// control's last Windows-named message.
enum : unsigned {
  LB_USERSELECT = LB_GETCARETINDEX + 1,
  // wParam: count, lParam: const int* indices; selects exactly these as the
  // user's click would (single lists: the first), caret to the last,
  // then LBN_SELCHANGE; LB_ERR (nothing changed) for a bad index
  LB_ADDITEMS,        // lParam: const ListItemSource*; each item as LB_ADDSTRING and
                      // LB_SETITEMDATA would add it, in order; returns the count,
                      // LB_ERR without a source
  LB_GETCHANGECOUNT,  // how often the items changed (added, deleted, reset): a view that
                      // shows them reads them again only when it differs
  CB_USERSELECT = CB_FINDSTRINGEXACT + 1,
  // wParam: index, selected as the user would, then CBN_SELCHANGE
  CB_GETCHANGECOUNT  // as LB_GETCHANGECOUNT
};

enum : unsigned { BST_UNCHECKED = 0, BST_CHECKED = 1 };

// The items of LB_ADDITEMS, asked for in order. Each text is appended by the
// source straight to the list's own storage: a list of a million items is
// filled without a string or a message per item.
class PLAT_API ListItemSource {
 public:
  virtual ~ListItemSource() = default;
  virtual int count() const = 0;
  // Appends the text of item (0 to count - 1) to out, without a terminator;
  // a text holds no zero character.
  virtual void appendText(int item, std::u16string& out) const = 0;
  // The same text one byte a character, each byte the character of its
  // value, when every character of it is below U+0100 (a list keeps such
  // texts so): in the source's own storage or in scratch, valid until the
  // next call. Nullopt when the source cannot give it so: the list then asks
  // appendText.
  virtual std::optional<std::string_view> latin1Text(int /*item*/, std::string& /*scratch*/) const {
    return std::nullopt;
  }
  // Whether the texts latin1Text gives from the source's own storage stay
  // there, unchanged, for as long as the list holds the items: the list then
  // keeps only where they are instead of a copy.
  virtual bool keepsTexts() const { return false; }
  virtual LParam data(int item) const = 0;
};

// --- Buttons of a dialog ------------------------------------------------------------
PLAT_API bool CheckDlgButton(Wnd dialog, int id, unsigned state);
PLAT_API unsigned IsDlgButtonChecked(Wnd dialog, int id);

}  // namespace plat

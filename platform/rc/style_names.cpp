// The style table, taken from the platform's own headers so that a compiled
// script carries exactly the bits the windows and controls test for.
#include "style_names.h"

#include <utility>

#include "plat/controls.h"
#include "plat/window.h"

namespace plovrc {
namespace {

#define STYLE(name) \
  std::pair<std::string_view, std::uint32_t> { #name, plat::name }
constexpr std::pair<std::string_view, std::uint32_t> Styles[] = {
    STYLE(WS_VISIBLE),
    STYLE(WS_DISABLED),
    STYLE(WS_TABSTOP),
    STYLE(WS_GROUP),
    STYLE(WS_SYSMENU),
    STYLE(WS_CAPTION),
    STYLE(WS_POPUP),
    STYLE(WS_CHILD),
    STYLE(WS_VSCROLL),
    STYLE(WS_HSCROLL),
    STYLE(WS_BORDER),
    STYLE(DS_MODALFRAME),
    STYLE(DS_SYSMODAL),
    STYLE(DS_CENTER),
    STYLE(DS_SETFONT),
    STYLE(SS_LEFT),
    STYLE(SS_CENTER),
    STYLE(SS_RIGHT),
    STYLE(SS_BITMAP),
    STYLE(ES_LEFT),
    STYLE(ES_MULTILINE),
    STYLE(ES_PASSWORD),
    STYLE(ES_AUTOHSCROLL),
    STYLE(ES_AUTOVSCROLL),
    STYLE(ES_READONLY),
    STYLE(ES_NUMBER),
    STYLE(ES_WANTRETURN),
    STYLE(BS_PUSHBUTTON),
    STYLE(BS_DEFPUSHBUTTON),
    STYLE(BS_CHECKBOX),
    STYLE(BS_AUTOCHECKBOX),
    STYLE(BS_RADIOBUTTON),
    STYLE(BS_GROUPBOX),
    STYLE(BS_AUTORADIOBUTTON),
    STYLE(LBS_NOTIFY),
    STYLE(LBS_SORT),
    STYLE(LBS_MULTIPLESEL),
    STYLE(LBS_USETABSTOPS),
    STYLE(LBS_NOINTEGRALHEIGHT),
    STYLE(LBS_WANTKEYBOARDINPUT),
    STYLE(LBS_EXTENDEDSEL),
    STYLE(CBS_DROPDOWNLIST),
    STYLE(CBS_SORT),
};
#undef STYLE

}  // namespace

// The match is exact and case-sensitive; combined styles must be split and ORed by the caller.
std::optional<std::uint32_t> FindStyle(std::string_view name) {
  for (const auto& [styleName, value] : Styles) {
    if (styleName == name) return value;
  }
  // An empty optional keeps an unknown name apart from a style whose value is 0.
  return std::nullopt;
}

}  // namespace plovrc

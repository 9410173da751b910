// The property sheet: a modal dialog of its own template that shows one page
// at a time and carries OK, Avbryt, Verkställ and Hjälp.
#include <iterator>

#include "page_setup.h"
#include "plat/controls.h"
#include "plat/shell.h"

namespace plat::pages {
namespace {

// Runs a modal sheet whose pages are child dialogs, built when first shown and then kept until the
// sheet closes. ShowSheet keeps the state on its own stack, and SheetProc stores a pointer to it
// as a window property, through which the later messages and the public queries find it. Pages are
// told of events through PSM_NOTIFY, and a nonzero answer to leaving, applying or cancelling is a
// refusal. Pages must therefore be asked before they are hidden or destroyed.
constexpr std::u16string_view SheetProperty = u"PlovSheet";

constexpr std::uint32_t ButtonStyle = WS_VISIBLE | WS_TABSTOP;
constexpr ControlTemplate SheetButtons[] = {
    {ControlKind::PushButton, IDOK, u"OK", ButtonStyle | BS_DEFPUSHBUTTON, 40, 230, 50, 14},
    {ControlKind::PushButton, IDCANCEL, u"Avbryt", ButtonStyle, 95, 230, 50, 14},
    {ControlKind::PushButton, ApplyButton, u"Verkställ", ButtonStyle, 150, 230, 50, 14},
    {ControlKind::PushButton, HelpButton, u"Hjälp", ButtonStyle, 205, 230, 50, 14},
};
constexpr DialogTemplate SheetTemplate{SheetTemplateId,
                                       u"",
                                       u"MS Shell Dlg",
                                       8,
                                       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                       0,
                                       0,
                                       264,
                                       250,
                                       SheetButtons,
                                       std::size(SheetButtons)};
constexpr ResourceTable SheetResources{&SheetTemplate, 1, nullptr, 0, nullptr, 0};

// The sheet's template lives under an instance of its own, so that it can
// never clash with a module's templates.
Instance SheetInstance() {
  // Only the address of this variable matters: it is unique in the process, so it serves as an
  // instance.
  static char module;
  // The static initialiser makes the registration run once, however often the instance is asked
  // for.
  static const bool registered = (RegisterResources(&module, &SheetResources), true);
  (void)registered;
  return &module;
}

struct SheetState {
  const Sheet* sheet;
  std::vector<Wnd> built;  // NoWnd until first shown
  std::vector<detail::PageSetup> setups;
  int current = -1;
};

SheetState* StateOf(Wnd sheet) { return static_cast<SheetState*>(GetProp(sheet, SheetProperty)); }

LResult Notify(Wnd page, unsigned code) { return SendMessage(page, PSM_NOTIFY, code, 0); }

bool ShowPage(Wnd sheetWnd, SheetState& state, int index) {
  if (index < 0 || index >= static_cast<int>(state.built.size())) return false;
  // Selecting the page already shown succeeds without sending it any notification.
  if (state.current == index) return true;
  if (state.current >= 0) {
    Wnd old = state.built[state.current];
    if (Notify(old, PSN_KILLACTIVE) != 0) return false;
    ShowWindow(old, SW_HIDE);
  }
  // A reference, so that the handle of a new page is stored in built and found again next time.
  Wnd& page = state.built[index];
  if (page == NoWnd) {
    const SheetPage& entry = state.sheet->pages[index];
    page = CreateDialogParam(entry.instance, entry.record->dialogId, sheetWnd, entry.proc,
                             reinterpret_cast<LParam>(&state.setups[index]));
    if (page == NoWnd) return false;
  }
  // Set before PSN_SETACTIVE, so that a page calling CurrentPage from its handler gets itself.
  state.current = index;
  ShowWindow(page, SW_SHOW);
  Notify(page, PSN_SETACTIVE);
  UpdateWindow(page);
  return true;
}

// False when a page refuses; that page is shown.
bool ApplyAll(Wnd sheetWnd, SheetState& state) {
  // Pages never shown have no window and are skipped. Pages before the one that refuses have
  // already applied.
  for (std::size_t i = 0; i < state.built.size(); ++i) {
    if (state.built[i] != NoWnd && Notify(state.built[i], PSN_APPLY) != 0) {
      ShowPage(sheetWnd, state, static_cast<int>(i));
      return false;
    }
  }
  EnableWindow(GetDlgItem(sheetWnd, ApplyButton), false);
  return true;
}

void CloseSheet(Wnd sheetWnd, SheetState& state, LResult result) {
  // Handles are cleared as the pages go, so that the WM_DESTROY handler does not destroy them a
  // second time.
  for (Wnd& page : state.built) {
    if (page != NoWnd) DestroyWindow(page);
    page = NoWnd;
  }
  EndDialog(sheetWnd, result);
}

void CancelSheet(Wnd sheetWnd, SheetState& state) {
  // All pages are asked before the first is reset, so a refusal leaves every page as it was.
  for (Wnd page : state.built) {
    if (page != NoWnd && Notify(page, PSN_QUERYCANCEL) != 0) return;
  }
  for (Wnd page : state.built) {
    if (page != NoWnd) Notify(page, PSN_RESET);
  }
  CloseSheet(sheetWnd, state, IDCANCEL);
}

LResult SheetProc(Wnd sheetWnd, unsigned msg, WParam wParam, LParam lParam) {
  if (msg == WM_INITDIALOG) {
    auto* state = reinterpret_cast<SheetState*>(lParam);
    SetProp(sheetWnd, SheetProperty, state);
    SetWindowText(sheetWnd, state->sheet->caption);
    EnableWindow(GetDlgItem(sheetWnd, ApplyButton), false);
    for (std::size_t i = 0; i < state->sheet->pages.size(); ++i) {
      state->setups.push_back(
          {sheetWnd, state->sheet->pages[i].record, state->sheet->hostContext, state->sheet->workingCopy});
    }
    ShowPage(sheetWnd, *state, 0);
    return 1;
  }
  SheetState* state = StateOf(sheetWnd);
  if (!state) return 0;
  switch (msg) {
    case WM_COMMAND:
      switch (LoWord(wParam)) {
        case IDOK:
          if (ApplyAll(sheetWnd, *state)) CloseSheet(sheetWnd, *state, IDOK);
          return 1;
        case IDCANCEL: CancelSheet(sheetWnd, *state); return 1;
        case ApplyButton: ApplyAll(sheetWnd, *state); return 1;
        case HelpButton:
          if (state->current >= 0) Notify(state->built[state->current], PSN_HELP);
          return 1;
        default: return 0;
      }
    case WM_HELP:
      // F1 on the sheet's own buttons: the current page's help.
      if (state->current >= 0) Notify(state->built[state->current], PSN_HELP);
      return 1;
    case PSM_CHANGED: EnableWindow(GetDlgItem(sheetWnd, ApplyButton), true); return 1;
    case PSM_COMMIT:
      if (state->sheet->commit) state->sheet->commit();
      return 1;
    case WM_DESTROY:
      for (Wnd page : state->built) {
        if (page != NoWnd) DestroyWindow(page);
      }
      RemoveProp(sheetWnd, SheetProperty);
      return 0;
    default: return 0;
  }
}

}  // namespace

LResult ShowSheet(Wnd owner, const Sheet& sheet) {
  if (sheet.pages.empty()) return -1;
  SheetState state{&sheet, std::vector<Wnd>(sheet.pages.size(), NoWnd), {}, -1};
  state.setups.reserve(sheet.pages.size());
  return DialogBoxParam(SheetInstance(), SheetTemplateId, owner, SheetProc, reinterpret_cast<LParam>(&state));
}

Wnd CurrentPage(Wnd sheet) {
  const SheetState* state = StateOf(sheet);
  return state && state->current >= 0 ? state->built[state->current] : NoWnd;
}

bool SelectPage(Wnd sheet, int index) {
  SheetState* state = StateOf(sheet);
  return state && ShowPage(sheet, *state, index);
}

std::vector<std::u16string> PageTitles(Wnd sheet) {
  std::vector<std::u16string> titles;
  if (const SheetState* state = StateOf(sheet)) {
    for (const SheetPage& page : state->sheet->pages) {
      // Captions come from the templates, so pages not yet built have titles too. A missing
      // template or caption gives an empty title, which keeps the positions in step with
      // SelectPage's indexes.
      const DialogTemplate* pageTemplate = FindDialogTemplate(page.instance, page.record->dialogId);
      titles.emplace_back(pageTemplate && pageTemplate->caption ? pageTemplate->caption : u"");
    }
  }
  return titles;
}

}  // namespace plat::pages

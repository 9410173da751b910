// The page dispatcher: a page's messages to the add-on's handlers, and the
// page context kept under "QOVARN".
#include "page_setup.h"
#include "plat/shell.h"

namespace plat::pages {
namespace {

// Routes each message of a page to the optional callbacks in its handler table. WM_INITDIALOG
// allocates a context from the setup passed in lParam and hangs it on the window as a property;
// later messages fetch it from there, and WM_DESTROY frees it. Notifications from the sheet take a
// second switch in Notify, while change and commit requests travel the other way, to the sheet
// window held in the context.
constexpr std::u16string_view ContextProperty = u"QOVARN";

void OpenHelp(Wnd page, const PageHandlers& handlers, std::int32_t context) {
  if (!handlers.helpFile || context == 0) return;
  WinHelp(page, handlers.helpFile(), HELP_CONTEXT, static_cast<std::uintptr_t>(context));
}

const HelpMapEntry* HelpMapOf(Wnd page, const PageHandlers& handlers) {
  return handlers.helpMap ? handlers.helpMap(page) : nullptr;
}

LResult Notify(Wnd page, PageContext& context, unsigned code, const PageHandlers& h) {
  switch (code) {
    case PSN_SETACTIVE:
      if (h.activated) h.activated(page, context);
      return 0;
    case PSN_KILLACTIVE: return h.mayDeactivate && !h.mayDeactivate(page, context) ? 1 : 0;
    case PSN_QUERYCANCEL: return h.mayCancel && !h.mayCancel(page, context) ? 1 : 0;
    case PSN_APPLY:
      if (h.apply) h.apply(page, context);
      return 0;
    case PSN_RESET:
      if (h.reset) h.reset(page, context);
      return 0;
    case PSN_HELP: {
      const HelpMapEntry* map = HelpMapOf(page, h);
      OpenHelp(page, h, map ? map[0].context : context.record->helpContext);
      return 0;
    }
    default: return 0;
  }
}

}  // namespace

// The map ends at an entry whose control is 0. An unlisted control gets the first entry's context:
// with 10→100 and 20→200, control 30 yields 100.
std::int32_t HelpContextFor(const HelpMapEntry* map, int control) {
  if (!map) return 0;
  for (const HelpMapEntry* entry = map; entry->control != 0; ++entry) {
    if (entry->control == control) return entry->context;
  }
  return map[0].context;
}

PageContext* ContextOf(Wnd page) { return static_cast<PageContext*>(GetProp(page, ContextProperty)); }

void MarkChanged(Wnd page) {
  if (PageContext* context = ContextOf(page)) SendMessage(context->sheet, PSM_CHANGED, page, 0);
}

void CommitChanges(Wnd page) {
  if (PageContext* context = ContextOf(page)) SendMessage(context->sheet, PSM_COMMIT, page, 0);
}

LResult DispatchPageMessage(Wnd page, unsigned msg, WParam wParam, LParam lParam, const PageHandlers& h) {
  if (msg == WM_INITDIALOG) {
    const auto* setup = reinterpret_cast<const detail::PageSetup*>(lParam);
    if (!setup) return 1;
    auto* context = new PageContext{setup->sheet, setup->record, setup->hostContext, setup->workingCopy, nullptr};
    SetProp(page, ContextProperty, context);
    if (h.created) h.created(page, *context);
    return 1;
  }
  PageContext* context = ContextOf(page);
  if (!context) return 0;
  switch (msg) {
    case WM_COMMAND:
      if (h.command) h.command(page, *context, LoWord(wParam), HiWord(wParam));
      return 1;
    case PSM_NOTIFY: return Notify(page, *context, static_cast<unsigned>(wParam), h);
    case WM_PAINT:
      if (h.paint) h.paint(page, *context);
      return 1;
    case WM_HELP: {
      const auto* info = reinterpret_cast<const HelpInfo*>(lParam);
      if (info) OpenHelp(page, h, HelpContextFor(HelpMapOf(page, h), info->controlId));
      return 1;
    }
    case WM_DRAWITEM:
      if (h.drawItem) h.drawItem(page, *context, lParam);
      return 1;
    case WM_MEASUREITEM:
      if (h.measureItem) h.measureItem(page, *context, lParam);
      return 1;
    case WM_DESTROY:
      if (h.destroyed) h.destroyed(page, *context);
      delete static_cast<PageContext*>(RemoveProp(page, ContextProperty));
      return 0;
    default: return 0;
  }
}

}  // namespace plat::pages

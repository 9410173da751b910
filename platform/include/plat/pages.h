// The driver kit's property pages: the records an add-on describes its pages
// with, a modal property sheet that shows pages built from dialog templates,
// and the page dispatcher that routes a page's messages to an add-on's
// handlers.
//
// The sheet has the buttons OK, Avbryt, Verkställ (apply) and Hjälp. A page
// tells the sheet that it has changes with MarkChanged, which enables
// Verkställ. Verkställ and OK send PSN_APPLY to every page built so far (OK
// then closes the sheet); Avbryt asks each page with PSN_QUERYCANCEL, then
// sends PSN_RESET and closes. Choosing another page asks the current page
// with PSN_KILLACTIVE, then shows the chosen one (built on first showing),
// sends it PSN_SETACTIVE and paints it. Hjälp sends PSN_HELP to the current
// page.
//
// Each page built by the sheet gets a PageContext, kept under the window
// property "QOVARN" from WM_INITDIALOG to WM_DESTROY.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plat/export.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/types.h"
#include "plat/window.h"

namespace plat::pages {

// --- The records of an add-on's pages ---------------------------------------------
// They cross from add-on to host, so the 32-bit build keeps their byte layout
// exactly; in 64-bit the pointers widen.

// Pairs (control, help context), ended by a zero control; the first pair is
// (dialog number, the page's default context).
struct HelpMapEntry {
  std::int32_t control;
  std::int32_t context;
};

// KindStatic: a text without a description of its own.
enum : std::int32_t { KindStatic = 0, KindGroupBox = 3, KindRadioButton = 4, KindCheckBox = 7, KindPushButton = 24 };

struct ControlDescription {        // 60 bytes
  std::int32_t kind;               // 0: Kind*
  std::int32_t control;            // 4
  std::int32_t descriptionString;  // 8: string table entry
  std::int32_t helpContext;        // 12
  std::uint8_t zero[44];           // 16
};

// Which sheets a page belongs to.
enum : std::int32_t { PrinterSheet = 1, DocumentSheet = 2 };

struct PageRecord {                    // 48 bytes in the 32-bit build
  std::int32_t dialogId;               // 0: the page's dialog template
  std::int32_t sheetFlags;             // 4: PrinterSheet | DocumentSheet
  std::int32_t helpContext;            // 8: the page's default help context
  std::int32_t zero;                   // 12
  std::int32_t minusOne;               // 16: -1
  const HelpMapEntry* helpMap;         // 20
  std::int32_t controlCount;           // 24
  const ControlDescription* controls;  // 28
  std::uint8_t zero2[16];              // 32
};

struct PageTable {
  std::int32_t pageCount;
  const PageRecord* pages;  // the first of pageCount records
  std::int32_t zero[6];
};

static_assert(sizeof(HelpMapEntry) == 8);
static_assert(sizeof(ControlDescription) == 60);
static_assert(offsetof(ControlDescription, helpContext) == 12);
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(PageRecord) == 48);
static_assert(offsetof(PageRecord, helpContext) == 8);
static_assert(offsetof(PageRecord, minusOne) == 16);
static_assert(offsetof(PageRecord, helpMap) == 20);
static_assert(offsetof(PageRecord, controlCount) == 24);
static_assert(offsetof(PageRecord, controls) == 28);
static_assert(offsetof(PageRecord, zero2) == 32);
static_assert(sizeof(PageTable) == 32);
static_assert(offsetof(PageTable, pages) == 4);
#endif

// The help context the map gives for control; the map's default (its first
// pair) when the control has none; 0 without a map.
PLAT_API std::int32_t HelpContextFor(const HelpMapEntry* map, int control);

// --- Messages between the sheet and its pages -------------------------------------
// Windows' names; the numbers are this layer's own, as all message numbers.
enum : unsigned {
  PSM_CHANGED = WM_USER + 0x101,  // page to sheet: wParam the page
  WM_DRAWITEM = WM_USER + 0x103,  // to an owner-drawn control's page: lParam the item
  WM_MEASUREITEM
};
// The layer's own: the sheet's notice in a message of its own (in place of
// a notification record), and the page's word that the working copy stays.
enum : unsigned {
  PSM_NOTIFY = WM_USER + 0x100,  // sheet to page: wParam a PSN_* code
  PSM_COMMIT = WM_USER + 0x102   // page to sheet: keep the working copy
};
// Answers of a page to PSM_NOTIFY: 0 agrees; nonzero refuses to lose the
// focus (PSN_KILLACTIVE), to close (PSN_QUERYCANCEL) or to apply (PSN_APPLY).
enum : unsigned { PSN_SETACTIVE = 1, PSN_KILLACTIVE, PSN_APPLY, PSN_RESET, PSN_HELP, PSN_QUERYCANCEL };

// The sheet's buttons besides IDOK and IDCANCEL.
enum : int { ApplyButton = 12321, HelpButton = 9 };
// The sheet's template: the dialog a user agent sees while a sheet runs.
constexpr int SheetTemplateId = 30000;

// --- The sheet ---------------------------------------------------------------------------
struct SheetPage {
  Instance instance;  // whose template the page is built from
  const PageRecord* record;
  DialogProc proc;
};

struct Sheet {
  std::u16string caption;
  std::vector<SheetPage> pages;
  void* hostContext = nullptr;   // handed to the pages as it is
  void* workingCopy = nullptr;   // the data the pages edit
  std::function<void()> commit;  // keeps the working copy (apply and OK)
};

// Runs the sheet modally over owner and returns IDOK or IDCANCEL; -1 when it
// has no pages or cannot be built. The first page is shown at the start.
PLAT_API LResult ShowSheet(Wnd owner, const Sheet& sheet);

// What a user does and sees on a running sheet.
PLAT_API Wnd CurrentPage(Wnd sheet);
// False when the index is out of range or the current page refuses.
PLAT_API bool SelectPage(Wnd sheet, int index);
// The captions of the sheet's pages (their templates'), built or not: a
// screen shows them as tabs.
PLAT_API std::vector<std::u16string> PageTitles(Wnd sheet);

// --- The page's side ----------------------------------------------------------------------
struct PageContext {
  Wnd sheet = NoWnd;
  const PageRecord* record = nullptr;
  void* hostContext = nullptr;
  void* workingCopy = nullptr;
  void* addOnData = nullptr;  // the add-on's own, set by its handlers
};

// The context of a page built by a sheet; null for other windows.
PLAT_API PageContext* ContextOf(Wnd page);
// Tells the page's sheet that the page has changes (enables Verkställ).
PLAT_API void MarkChanged(Wnd page);
// Asks the page's sheet to keep its working copy.
PLAT_API void CommitChanges(Wnd page);

// The add-on's handlers; any may be null. For the queries true allows.
struct PageHandlers {
  void (*created)(Wnd page, PageContext& context);
  void (*activated)(Wnd page, PageContext& context);
  void (*command)(Wnd page, PageContext& context, int control, unsigned notification);
  void (*apply)(Wnd page, PageContext& context);
  void (*paint)(Wnd page, PageContext& context);
  bool (*mayDeactivate)(Wnd page, PageContext& context);
  bool (*mayCancel)(Wnd page, PageContext& context);
  void (*drawItem)(Wnd page, PageContext& context, LParam item);
  void (*measureItem)(Wnd page, PageContext& context, LParam item);
  void (*reset)(Wnd page, PageContext& context);
  void (*destroyed)(Wnd page, PageContext& context);
  // Help: the file, and the map for the page (F1 on a control, Hjälp).
  const char16_t* (*helpFile)();
  const HelpMapEntry* (*helpMap)(Wnd page);
};

// The page procedure's body: creates the context on WM_INITDIALOG (lParam
// from the sheet), routes every message to its handler and removes the
// context on WM_DESTROY. Returns what the page procedure returns.
PLAT_API LResult DispatchPageMessage(Wnd page, unsigned msg, WParam wParam, LParam lParam,
                                     const PageHandlers& handlers);

}  // namespace plat::pages

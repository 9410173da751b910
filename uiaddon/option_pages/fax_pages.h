// The fax options page (dialog 102) and the About page (dialog 109) that the
// add-on gives the host's property sheets.
#pragma once
#include "plat/pages.h"

// The two page tables: with the fax options page, and About pages only.
extern const plat::pages::PageTable FaxPageTable;
extern const plat::pages::PageTable AboutOnlyPageTable;
extern const plat::pages::HelpMapEntry FaxHelpMap[];
extern const plat::pages::HelpMapEntry AboutHelpMap[];

// The procedure of every page of the add-on: the kit's dispatcher with the
// add-on's handlers.
plat::LResult AddOnPageProc(plat::Wnd page, unsigned msg, plat::WParam wParam, plat::LParam lParam);

// The handlers of the fax options page; each does nothing on other pages.
void CreateFaxPage(plat::Wnd page, plat::pages::PageContext& context);
void ActivateFaxPage(plat::Wnd page, plat::pages::PageContext& context);
void FaxPageCommand(plat::Wnd page, plat::pages::PageContext& context, int control, unsigned notification);
void ApplyFaxPage(plat::Wnd page, plat::pages::PageContext& context);
// Both pages: the About picture, and the page last painted.
void PaintPage(plat::Wnd page, plat::pages::PageContext& context);

// 102 or 109: the page last painted, whose help map F1 uses; 0 before any.
extern int lastPaintedPage;

// The host's own page of the printer's settings, shown before the add-on's
// pages: the output mode (Normal, Säker utskrift, Provutskrift, Fax) and, for
// secure and sample print, the user ID and document name, set in the UI
// add-on's dialog for them (template 1088, its strings for the messages).
// It edits the sheet's working copy of the job data.
#pragma once
#include "driver/page_service.h"
#include "plat/types.h"

// The page's help contexts, in the UI add-on's help file.
constexpr int OutputPageHelpContext = 220;
constexpr int UserIdHelpContext = 221;

// The page for a sheet over the UI add-on whose resources and help it uses.
AddedPage HostOutputPage(plat::Instance uiAddOn);

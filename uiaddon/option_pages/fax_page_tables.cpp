// The page tables the host's page service receives, with the pages' help
// maps and control descriptions.
#include "option_pages/fax_pages.h"
#include "resources/plovui_ids.h"

using namespace plat::pages;

namespace {

constexpr ControlDescription describe(std::int32_t kind, std::int32_t control, std::int32_t text, std::int32_t help) {
  return {kind, control, text, help, {}};
}

// A group box and its radio buttons share one help number, such as 212 for the resolution group,
// while the two push buttons have 0. The number of rows, 12, is repeated by hand in faxPages and
// must change with it.
constexpr ControlDescription faxControls[] = {
    describe(KindGroupBox, IDC_RESOLUTION_GROUP, IDS_RESOLUTION_DESCRIPTION, 212),
    describe(KindRadioButton, IDC_RESOLUTION_NORMAL, IDS_RESOLUTION_NORMAL_DESCRIPTION, 212),
    describe(KindRadioButton, IDC_RESOLUTION_FINE, IDS_RESOLUTION_FINE_DESCRIPTION, 212),
    describe(KindRadioButton, IDC_RESOLUTION_SUPERFINE, IDS_RESOLUTION_SUPERFINE_DESCRIPTION, 212),
    describe(KindRadioButton, IDC_RESOLUTION_ULTRAFINE, IDS_RESOLUTION_ULTRAFINE_DESCRIPTION, 212),
    describe(KindGroupBox, IDC_REPORT_GROUP, IDS_REPORT_DESCRIPTION, 213),
    describe(KindRadioButton, IDC_REPORT_ALWAYS, IDS_REPORT_ALWAYS_DESCRIPTION, 213),
    describe(KindRadioButton, IDC_REPORT_ON_ERROR, IDS_REPORT_ON_ERROR_DESCRIPTION, 213),
    describe(KindRadioButton, IDC_REPORT_NONE, IDS_REPORT_NONE_DESCRIPTION, 213),
    describe(KindCheckBox, IDC_SEND_HEADER, IDS_SEND_HEADER_DESCRIPTION, 214),
    describe(KindPushButton, IDC_PHONEBOOK, IDS_PHONEBOOK_DESCRIPTION, 0),
    describe(KindPushButton, IDC_RESTORE_DEFAULTS, IDS_RESTORE_DEFAULTS_DESCRIPTION, 0),
};
// These rows carry 0 in place of a description text; their number, 4, is repeated in both page
// tables.
constexpr ControlDescription aboutControls[] = {
    describe(KindStatic, IDC_ABOUT_TITLE, 0, 15000),
    describe(KindStatic, IDC_ABOUT_VERSION, 0, 15000),
    describe(KindStatic, IDC_ABOUT_COPYRIGHT, 0, 15000),
    describe(KindStatic, IDC_ABOUT_DESCRIPTION, 0, 15000),
};

// The count is passed separately because controls arrives as a pointer, which does not carry the
// array's length.
constexpr PageRecord page(std::int32_t dialog, std::int32_t flags, std::int32_t help, const HelpMapEntry* map,
                          const ControlDescription* controls, std::int32_t count) {
  return {dialog, flags, help, 0, -1, map, count, controls, {}};
}

constexpr std::int32_t BothSheets = PrinterSheet | DocumentSheet;

// The row count 3 is repeated in FaxPageTable. The help maps named here are defined further down,
// which works because fax_pages.h declares them.
const PageRecord faxPages[] = {
    page(IDD_FAX_OPTIONS_PAGE, BothSheets, 111, FaxHelpMap, faxControls, 12),
    page(IDD_ABOUT_PAGE, BothSheets, 10000, AboutHelpMap, aboutControls, 4),
    page(IDD_ABOUT_PAGE, PrinterSheet, 10000, AboutHelpMap, aboutControls, 4),
};
const PageRecord aboutPages[] = {
    page(IDD_ABOUT_PAGE, BothSheets, 10000, AboutHelpMap, aboutControls, 4),
    page(IDD_ABOUT_PAGE, PrinterSheet, 10000, AboutHelpMap, aboutControls, 4),
};

}  // namespace

// Pairs an ID with a help number and ends with {0, 0}, since no length goes with the map. The
// first pair is the dialog itself: 102 gives 111, the number its page record also holds.
const HelpMapEntry FaxHelpMap[] = {{102, 111}, {201, 212}, {202, 212}, {203, 212}, {204, 212},  {205, 212}, {206, 213},
                                   {207, 213}, {208, 213}, {209, 213}, {210, 214}, {1010, 215}, {0, 0}};
const HelpMapEntry AboutHelpMap[] = {{109, 10000}, {901, 15000}, {902, 15000}, {903, 15000}, {904, 15000}, {0, 0}};

// A namespace-scope const has internal linkage by default; the extern declarations in the included
// header are what make these tables visible to fax_pages.cpp.
const PageTable FaxPageTable{3, faxPages, {}};
const PageTable AboutOnlyPageTable{2, aboutPages, {}};

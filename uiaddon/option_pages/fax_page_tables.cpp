// The page tables the host's page service receives, with the pages' help
// maps and control descriptions.
#include "option_pages/fax_pages.h"

using namespace plat::pages;

namespace {

constexpr ControlDescription describe(std::int32_t kind, std::int32_t control, std::int32_t text,
                                      std::int32_t help) {
  return {kind, control, text, help, {}};
}

constexpr ControlDescription faxControls[] = {
    describe(KindGroupBox, 201, 2002, 212),    describe(KindRadioButton, 202, 2003, 212),
    describe(KindRadioButton, 203, 2004, 212), describe(KindRadioButton, 204, 2005, 212),
    describe(KindRadioButton, 205, 2006, 212), describe(KindGroupBox, 206, 2010, 213),
    describe(KindRadioButton, 207, 2011, 213), describe(KindRadioButton, 208, 2012, 213),
    describe(KindRadioButton, 209, 2013, 213), describe(KindCheckBox, 210, 2014, 214),
    describe(KindPushButton, 1010, 2015, 0),   describe(KindPushButton, 211, 1008, 0),
};
constexpr ControlDescription aboutControls[] = {
    describe(KindStatic, 901, 0, 15000),
    describe(KindStatic, 902, 0, 15000),
    describe(KindStatic, 903, 0, 15000),
    describe(KindStatic, 904, 0, 15000),
};

constexpr PageRecord page(std::int32_t dialog, std::int32_t flags, std::int32_t help,
                          const HelpMapEntry* map, const ControlDescription* controls,
                          std::int32_t count) {
  return {dialog, flags, help, 0, -1, map, count, controls, {}};
}

constexpr std::int32_t BothSheets = PrinterSheet | DocumentSheet;

const PageRecord faxPages[] = {
    page(102, BothSheets, 111, FaxHelpMap, faxControls, 12),
    page(109, BothSheets, 10000, AboutHelpMap, aboutControls, 4),
    page(109, PrinterSheet, 10000, AboutHelpMap, aboutControls, 4),
};
const PageRecord aboutPages[] = {
    page(109, BothSheets, 10000, AboutHelpMap, aboutControls, 4),
    page(109, PrinterSheet, 10000, AboutHelpMap, aboutControls, 4),
};

}  // namespace

const HelpMapEntry FaxHelpMap[] = {{102, 111}, {201, 212}, {202, 212}, {203, 212}, {204, 212},
                                   {205, 212}, {206, 213}, {207, 213}, {208, 213}, {209, 213},
                                   {210, 214}, {1010, 215}, {0, 0}};
const HelpMapEntry AboutHelpMap[] = {{109, 10000}, {901, 15000}, {902, 15000},
                                     {903, 15000}, {904, 15000}, {0, 0}};

const PageTable FaxPageTable{3, faxPages, {}};
const PageTable AboutOnlyPageTable{2, aboutPages, {}};

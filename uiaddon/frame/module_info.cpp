#include "frame/addon_entry.h"

namespace {
// Identifies the page framework linked into this module.
constinit const char* const moduleInfoLines[] = {
    "Modul: PLOV sidramverk för skrivartillägg",
    "Version 1.0.0",
    "Sidramverket hör till PLOV-tilläggens byggsats.",
    "Får endast användas tillsammans med PLOV-skrivardrivrutinen.",
    nullptr,
};
}  // namespace

const char* const* ModuleInfo() { return moduleInfoLines; }

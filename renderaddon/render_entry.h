// Entry points of the render add-on library.
#pragma once
#include <cstdint>

#include "addon_table.h"
#include "export.h"

PLOV_EXPORT const AddOnTable* GetFuncTable();

// Table slot 16: writes the PJL job header at the two header phases (not
// when suppress is set) and the end comment at either trailer phase;
// returns 1.
std::int32_t AddOnWriteCallback(HostContext* context, HostWriter* writer, void* jobData, std::int32_t ignored,
                                std::int32_t addOnId, std::int32_t phase, std::int32_t suppress,
                                FaxDocSettings* docSettings, std::int32_t ignored2);

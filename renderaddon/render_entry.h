// Entry points of the render add-on library.
#pragma once
#include <cstdint>

#include "addon_table.h"
#include "export.h"

PLOV_EXPORT const AddOnTable* GetFuncTable();

std::int32_t AddOnWriteCallback(HostContext* context, HostWriter* writer, void* jobData,
                                std::int32_t ignored, std::int32_t addOnId, std::int32_t phase,
                                std::int32_t suppress, FaxDocSettings* docSettings,
                                std::int32_t ignored2);

// Entry points of the UI add-on library.
#pragma once
#include <cstdint>

#include "addon_table.h"
#include "export.h"
#include "plat/types.h"

// Returns the address of a constant table, which the caller must not free.
PLOV_EXPORT const AddOnTable* GetFuncTable();
// Stores the instance at process attach alone; other reasons change nothing, and the result is 1.
PLOV_EXPORT std::int32_t DllInitialize(plat::Instance instance, std::uint32_t reason, void* reserved);
// The array of lines ends with a null pointer.
PLOV_EXPORT const char* const* ModuleInfo();

constexpr std::uint32_t ProcessDetach = 0;
constexpr std::uint32_t ProcessAttach = 1;

std::int32_t AddOnPagesCallback(HostContext* context, void* pageSheet, void* jobData);
std::int32_t AddOnDocumentEvent(HostContext* context, void* printer, void* dc, std::int32_t event, std::int32_t inSize,
                                void* in, std::int32_t outSize, void* out);

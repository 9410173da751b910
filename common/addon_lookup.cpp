/*
 * Walks the host's control blocks in order, skipping those with a null table, and returns a
 * pointer into the host's own array.
 */
#include "addon_lookup.h"

ModuleControlBlock* GetFaxAddonMCB(HostContext* context) {
  if (!context) return nullptr;
  for (std::int32_t i = 0; i < context->blockCount; ++i) {
    ModuleControlBlock& block = context->blocks[i];
    if (block.table && block.table->addOnId == FaxAddOnId) return &block;
  }
  return nullptr;
}

#include "frame/addon_entry.h"

#include "fax_addon_table.h"
#include "frame/module_instance.h"

plat::Instance moduleInstance = nullptr;

namespace {
constinit const AddOnTable uiAddOnTable = MakeFaxAddOnTable(AddOnPagesCallback, nullptr, AddOnDocumentEvent);
}  // namespace

const AddOnTable* GetFuncTable() { return &uiAddOnTable; }

std::int32_t DllInitialize(plat::Instance instance, std::uint32_t reason, void*) {
  // The C++ runtime of this library is started and stopped by the loader
  // before and after this call, so nothing can fail here.
  if (reason == ProcessAttach) moduleInstance = instance;
  return 1;
}

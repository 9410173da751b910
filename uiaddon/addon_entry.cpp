#include "addon_entry.h"

#include "fax_records.h"
#include "module_instance.h"

plat::Instance moduleInstance = nullptr;

namespace {
constinit const AddOnTable uiAddOnTable{
    .magic = AddOnTableMagic,
    .tableSize = sizeof(AddOnTable),
    .constantOne = 1,
    .addOnId = FaxAddOnId,
    .recordASize = sizeof(FaxDocSettings),
    .recordBSize = 0,
    .recordCSize = sizeof(FaxSendSettings),
    .recordADefault = &DefaultFaxDS,
    .recordBDefault = nullptr,
    .recordCDefault = &DefaultFaxSS,
    .noService10 = {},
    .pagesCallback = AddOnPagesCallback,
    .noService15 = nullptr,
    .writeCallback = nullptr,
    .noService17 = {},
    .documentEventCallback = AddOnDocumentEvent,
    .noService20 = {},
};
}  // namespace

const AddOnTable* GetFuncTable() { return &uiAddOnTable; }

std::int32_t DllInitialize(plat::Instance instance, std::uint32_t reason, void*) {
  // The C++ runtime of this library is started and stopped by the loader
  // before and after this call, so nothing can fail here.
  if (reason == ProcessAttach) moduleInstance = instance;
  return 1;
}

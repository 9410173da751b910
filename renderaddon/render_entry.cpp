#include "render_entry.h"

#include "fax_records.h"

namespace {
constinit const AddOnTable renderAddOnTable{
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
    .pagesCallback = nullptr,
    .noService15 = nullptr,
    .writeCallback = AddOnWriteCallback,
    .noService17 = {},
    .documentEventCallback = nullptr,
    .noService20 = {},
};
}  // namespace

const AddOnTable* GetFuncTable() { return &renderAddOnTable; }

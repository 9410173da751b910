// The table both add-ons carry: the same sizes and defaults, their own
// callbacks in slots 14, 16 and 19.
#pragma once
#include "addon_table.h"
#include "fax_records.h"

constexpr AddOnTable MakeFaxAddOnTable(PagesCallback pages, WriteCallback write, DocumentEventCallback documentEvents) {
  return AddOnTable{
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
      .pagesCallback = pages,
      .noService15 = nullptr,
      .writeCallback = write,
      .noService17 = {},
      .documentEventCallback = documentEvents,
      .noService20 = {},
  };
}

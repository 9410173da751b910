/*
 * Hands the host one constant table, built at compile time around AddOnWriteCallback.
 */
#include "render_entry.h"

#include "fax_addon_table.h"

namespace {
constinit const AddOnTable renderAddOnTable = MakeFaxAddOnTable(nullptr, AddOnWriteCallback, nullptr);
}  // namespace

const AddOnTable* GetFuncTable() { return &renderAddOnTable; }

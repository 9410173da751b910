/*
 * Checks GetFaxAddonMCB on small host lists built by hand: it must return the first block whose
 * table has the fax identifier, and null when there is none.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "addon_lookup.h"

namespace {

AddOnTable TableWithId(std::int32_t id) {
  AddOnTable t{};
  t.magic = AddOnTableMagic;
  t.tableSize = sizeof(AddOnTable);
  t.addOnId = id;
  return t;
}

struct HostList {
  std::unique_ptr<HostContext, decltype(&std::free)> context{nullptr, &std::free};
  explicit HostList(std::initializer_list<const AddOnTable*> tables) {
    // The blocks lie directly behind the context, so one allocation holds both. Zeroed memory
    // makes blockCount start at 0, and the loop below counts it up as it fills.
    context.reset(
        static_cast<HostContext*>(std::calloc(1, sizeof(HostContext) + tables.size() * sizeof(ModuleControlBlock))));
    for (const AddOnTable* t : tables) context->blocks[context->blockCount++].table = t;
  }
};

TEST(AddOnLookup, FindsTheFirstBlockWithTheFaxIdentifier) {
  const AddOnTable foreign = TableWithId(7), fax = TableWithId(FaxAddOnId), second = TableWithId(FaxAddOnId);
  HostList list{&foreign, &fax, &second};
  EXPECT_EQ(GetFaxAddonMCB(list.context.get()), &list.context->blocks[1]);
}

TEST(AddOnLookup, ListWithoutTheFaxAddOnGivesNull) {
  const AddOnTable a = TableWithId(7), b = TableWithId(1387);
  HostList list{&a, &b};
  EXPECT_EQ(GetFaxAddonMCB(list.context.get()), nullptr);
  // With no blocks at all, the answer is null as well.
  HostList empty{};
  EXPECT_EQ(GetFaxAddonMCB(empty.context.get()), nullptr);
}

}  // namespace

/*
 * Keeps the control blocks in a vector and mirrors them into one contiguous context, a header with
 * the blocks right behind it. Adding a table reserves room for its three records and then builds
 * the context anew.
 */
#include "driver/host_context.h"

#include <cstdlib>
#include <cstring>

namespace {
// Rounds up to a multiple of 8: 4100 gives 4107 & ~7 = 4104, while 4096 stays.
std::int32_t Aligned(std::int32_t offset) { return (offset + 7) & ~7; }

// A table the host uses for an add-on of its own: another identifier, no records.
constinit const AddOnTable foreignTable{
    .magic = AddOnTableMagic, .tableSize = sizeof(AddOnTable), .constantOne = 1, .addOnId = 4711};
}  // namespace

const AddOnTable* ForeignAddOnTable() { return &foreignTable; }

// The context comes from calloc, so it has to go back through free, not delete.
void HostAddOnList::Free::operator()(HostContext* c) const { std::free(c); }

HostAddOnList::HostAddOnList(const HostServiceTable* services) : services_(services) { rebuild(); }

void HostAddOnList::add(const AddOnTable* table) {
  ModuleControlBlock block{};
  block.table = table;
  block.recordAOffset = nextRecordOffset_;
  nextRecordOffset_ = Aligned(nextRecordOffset_ + table->recordASize);
  block.recordBOffset = nextRecordOffset_;
  nextRecordOffset_ = Aligned(nextRecordOffset_ + table->recordBSize);
  block.recordCOffset = nextRecordOffset_;
  nextRecordOffset_ = Aligned(nextRecordOffset_ + table->recordCSize);
  tables_.push_back(table);
  blocks_.push_back(block);
  rebuild();
}

// Each call replaces the context, so a pointer taken from context() before an add is no longer
// valid after it.
void HostAddOnList::rebuild() {
  const std::size_t bytes = sizeof(HostContext) + blocks_.size() * sizeof(ModuleControlBlock);
  auto* context = static_cast<HostContext*>(std::calloc(1, bytes));
  if (!context) std::abort();
  context->blockCount = static_cast<std::int32_t>(blocks_.size());
  context->services = services_;
  if (!blocks_.empty()) std::memcpy(context->blocks, blocks_.data(), blocks_.size() * sizeof(ModuleControlBlock));
  context_.reset(context);
}

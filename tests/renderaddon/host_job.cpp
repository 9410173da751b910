/*
 * Builds in memory what a host would pass to the render add-on, calls the add-on's write callback
 * and gathers the bytes it sends back. The constructor places the records in one buffer and
 * describes them in a two-block host list; the accessors then let a test change them in place
 * before Write. The callback reaches Collect through the writer, and Collect appends to the output
 * that Write returns.
 */
#include "host_job.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "render_entry.h"

namespace {

constexpr std::size_t jobDataSize = 16000;

// Another add-on of the host whose records lie elsewhere.
constexpr AddOnTable foreignTable{
    .magic = AddOnTableMagic, .tableSize = sizeof(AddOnTable), .constantOne = 1, .addOnId = 77};

// Longer text is cut at the width and then has no terminating zero; shorter text is followed by
// zeros, so nothing of an earlier value remains.
void CopyText(char* field, std::size_t width, const std::string& text) {
  std::memset(field, 0, width);
  std::memcpy(field, text.data(), std::min(text.size(), width));
}

// The callback in slot 16, read the way the host reads its table.
WriteCallback WriteSlot() {
#if UINTPTR_MAX == 0xFFFFFFFFu
  // A 32-bit host sees the table as 22 slots of 32 bits.
  std::uint32_t slots[22];
  static_assert(sizeof slots == sizeof(AddOnTable));
  std::memcpy(slots, GetFuncTable(), sizeof slots);
  return reinterpret_cast<WriteCallback>(slots[16]);
#else
  return GetFuncTable()->writeCallback;
#endif
}

}  // namespace

HostJob::HostJob()
    : data_(jobDataSize / sizeof(std::uint32_t)),
      context_(static_cast<HostContext*>(std::calloc(1, sizeof(HostContext) + 2 * sizeof(ModuleControlBlock))),
               &std::free) {
  job().printerSettingsOffset = printerSettingsOffset;
  doc() = DefaultFaxDS;
  sending() = DefaultFaxSS;

  context_->blockCount = 2;
  context_->blocks[0] = {.table = &foreignTable, .recordAOffset = 8, .recordBOffset = 8, .recordCOffset = 8};
  context_->blocks[1] = {.table = GetFuncTable(),
                         .recordAOffset = docSettingsOffset,
                         .recordBOffset = docSettingsOffset + static_cast<std::int32_t>(sizeof(FaxDocSettings)),
                         .recordCOffset = sendSettingsOffset};

  // The write entry finds its job through the host's own bytes of the writer.
  HostJob* self = this;
  // This address is why the object must stay where it was built: a copy's writer would still lead
  // Collect to the first job.
  std::memcpy(writer_.hostBytes, &self, sizeof self);
  writer_.write = &HostJob::Collect;
}

std::int32_t HostJob::Collect(HostWriter* writer, std::int32_t one, const void* bytes, std::int32_t count) {
  HostJob* self;
  std::memcpy(&self, writer->hostBytes, sizeof self);
  // The flag is never set back, so one wrong call shows even after many later ones.
  if (one != 1) self->writesPassedOne_ = false;
  self->output_.append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
  return count;
}

FaxRecipient& HostJob::AddRecipient() {
  FaxRecipient& entry = sending().recipients.entries[sending().recipients.count++];
  entry = DefaultFaxRecipient;
  return entry;
}

void HostJob::SetAccountStamp(const std::string& text) {
  CopyText(printer().accountStamp, sizeof printer().accountStamp, text);
}

void HostJob::SetHostDocumentName(const std::string& text) {
  CopyText(writer_.documentName, sizeof writer_.documentName, text);
}

// The foreign block is first in the list, so a count of one hides the fax block while its records
// stay in the data.
void HostJob::RemoveFaxAddOn() { context_->blockCount = 1; }

std::string HostJob::Write(std::int32_t phase, std::int32_t suppress, std::int32_t addOnId) {
  output_.clear();
  // The ignored arguments carry values a host might leave there.
  WriteSlot()(context_.get(), &writer_, data_.data(), 0x55AA, addOnId, phase, suppress, &doc(), -1);
  return output_;
}

std::string HostJob::WriteWholeJob() {
  std::string all;
  for (std::int32_t phase : {WritePhaseHeaderStart, WritePhaseHeaderJob, WritePhaseTrailer}) all += Write(phase);
  return all;
}

// The host's list of add-ons: a HostContext with one module control block
// per add-on, each locating that add-on's records in the job data.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "host_records.h"

class HostAddOnList {
 public:
  // The job data begins with the host's own fields; the add-ons' records
  // follow from this offset on, in list order.
  static constexpr std::int32_t FirstRecordOffset = 4096;

  explicit HostAddOnList(const HostServiceTable* services);
  // Appends a block for the table; its records are placed after those of
  // the blocks before it.
  void add(const AddOnTable* table);

  HostContext* context() { return context_.get(); }
  int count() const { return static_cast<int>(tables_.size()); }
  // Bytes the job data needs for the host's fields and every record.
  std::int32_t jobDataSize() const { return nextRecordOffset_; }

 private:
  struct Free {
    void operator()(HostContext* c) const;
  };
  void rebuild();

  const HostServiceTable* services_;
  std::vector<const AddOnTable*> tables_;
  std::vector<ModuleControlBlock> blocks_;
  std::int32_t nextRecordOffset_ = FirstRecordOffset;
  std::unique_ptr<HostContext, Free> context_;
};

// A table of an add-on that is not the fax add-on (the host's own), to show
// that the fax add-on is found behind others.
const AddOnTable* ForeignAddOnTable();

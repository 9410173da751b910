// The job's private data, HostJobData: the host's own fields, its printer
// settings and job control at the offsets 548 and 552 name, then every
// add-on's records A, B and C where its control block says.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "driver/host_context.h"
#include "driver/host_settings.h"
#include "fax_records.h"
#include "host_records.h"

class JobData {
 public:
  static constexpr std::int32_t PrinterSettingsOffset = 2048;
  static constexpr std::int32_t JobControlOffset = 3072;

  // The host's fields zero, each add-on's records from its table's defaults.
  explicit JobData(HostAddOnList& list);

  // The printer description and job settings; the hold key goes into the
  // fax add-on's record A only, for a secure print.
  void apply(const HostSettings& settings, std::string_view holdKey);

  std::vector<std::uint8_t>& bytes() { return bytes_; }
  std::int32_t size() const { return static_cast<std::int32_t>(bytes_.size()); }
  HostJobData* hostFields() { return reinterpret_cast<HostJobData*>(bytes_.data()); }
  HostPrinterSettings* printerSettings() { return RecordAt<HostPrinterSettings>(bytes_.data(), PrinterSettingsOffset); }
  HostJobControl* jobControl() { return RecordAt<HostJobControl>(bytes_.data(), JobControlOffset); }
  // Record A of the fax add-on's block; null when the list has none.
  FaxDocSettings* faxDocSettings();

 private:
  HostAddOnList& list_;
  std::vector<std::uint8_t> bytes_;
};

static_assert(sizeof(HostJobData) <= JobData::PrinterSettingsOffset);
static_assert(JobData::PrinterSettingsOffset + sizeof(HostPrinterSettings) <= JobData::JobControlOffset);
static_assert(JobData::JobControlOffset + sizeof(HostJobControl) <= HostAddOnList::FirstRecordOffset);

// A print job as a host lays it out for the render add-on: HostJobData with
// the printer settings and the fax records at offsets of the host's choosing,
// a host list in which another add-on's block comes first, and a writer that
// collects what the add-on writes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fax_records.h"
#include "host_protocol.h"
#include "host_records.h"

class HostJob {
 public:
  // The records' offsets inside the job data; record A and C at odd offsets,
  // because the packed records need no alignment.
  static constexpr std::int32_t printerSettingsOffset = 2000;
  static constexpr std::int32_t docSettingsOffset = 2901;
  static constexpr std::int32_t sendSettingsOffset = 3075;

  HostJob();
  HostJob(const HostJob&) = delete;
  HostJob& operator=(const HostJob&) = delete;

  HostJobData& job() { return *reinterpret_cast<HostJobData*>(data_.data()); }
  HostPrinterSettings& printer() { return *RecordAt<HostPrinterSettings>(data_.data(), printerSettingsOffset); }
  FaxDocSettings& doc() { return *RecordAt<FaxDocSettings>(data_.data(), docSettingsOffset); }
  FaxSendSettings& sending() { return *RecordAt<FaxSendSettings>(data_.data(), sendSettingsOffset); }
  HostWriter& writer() { return writer_; }

  // A new recipient from the template, appended to the job's list.
  FaxRecipient& AddRecipient();
  void SetAccountStamp(const std::string& text);
  void SetHostDocumentName(const std::string& text);
  // Leaves only the foreign add-on in the host list.
  void RemoveFaxAddOn();

  // Calls the render table's slot 16 as the host does and returns the bytes
  // written by this call.
  std::string Write(std::int32_t phase, std::int32_t suppress = 0, std::int32_t addOnId = FaxAddOnId);
  // The two header phases and the trailer, as the host writes a job.
  std::string WriteWholeJob();
  // True while every write call passed 1 as its second argument.
  bool writesPassedOne() const { return writesPassedOne_; }

 private:
  static std::int32_t Collect(HostWriter* writer, std::int32_t one, const void* bytes, std::int32_t count);

  std::vector<std::uint32_t> data_;
  std::unique_ptr<HostContext, void (*)(void*)> context_;
  HostWriter writer_{};
  std::string output_;
  bool writesPassedOne_ = true;
};

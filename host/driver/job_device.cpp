/*
 * Answers the add-ons' device calls from one job's data. The constructor registers the object for
 * two handles and the destructor releases them, so the JobData it refers to must outlive it. An
 * add-on asks for the size, reads the whole block and stores the whole block back.
 */
#include "driver/job_device.h"

#include <cstring>

#include "host_protocol.h"

JobDevice::JobDevice(JobData& jobData, plat::PrinterNames names)
    : jobData_(jobData),
      names_(std::move(names)),
      dc_(plat::RegisterDeviceContext(this)),
      printer_(plat::RegisterPrinter(this)) {}

JobDevice::~JobDevice() {
  plat::ReleaseDeviceContext(dc_);
  plat::ReleasePrinter(printer_);
}

int JobDevice::escape(int code, int inSize, const void* in, int outSize, void* out) {
  switch (code) {
    case EscapeJobDataSize: return jobData_.size();
    case EscapeReadJobData:
      if (!out || outSize < jobData_.size()) return -1;
      std::memcpy(out, jobData_.bytes().data(), jobData_.bytes().size());
      return 1;
    case EscapeStoreJobData: return storeJobData(inSize, in);
    // The count is 0 until startPage is first called, so this gives 0 before the first page, 1
    // during page 1 and 0 from page 2 on.
    case EscapeStartPageWorkDue: return page_ == 1 ? 1 : 0;
    default: return 0;
  }
}

// The host locates its own records through 548 and 552: a hand-back that
// moves them would send the render add-on outside the job data, so it is refused.
int JobDevice::storeJobData(int inSize, const void* in) {
  if (!in || inSize != jobData_.size()) return -1;
  // Checked in a local copy before anything is written, so a refused block leaves the job data as
  // it was.
  HostJobData offered;
  std::memcpy(&offered, in, sizeof offered);
  if (offered.printerSettingsOffset != JobData::PrinterSettingsOffset ||
      offered.jobControlOffset != JobData::JobControlOffset) {
    return -1;
  }
  std::memcpy(jobData_.bytes().data(), in, jobData_.bytes().size());
  return 1;
}

int JobDevice::abortDoc() {
  aborted_ = true;
  return 1;
}

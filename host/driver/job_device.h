// The job's device context and printer handle as the add-ons see them: the
// private escapes on the job data, AbortDoc, and the printer's names for
// GetPrinterW.
#pragma once
#include "driver/job_data.h"
#include "host_records.h"
#include "plat/gdi.h"

class JobDevice : public plat::PrinterDriver {
 public:
  JobDevice(JobData& jobData, plat::PrinterNames names);
  ~JobDevice() override;
  JobDevice(const JobDevice&) = delete;
  JobDevice& operator=(const JobDevice&) = delete;

  plat::Hdc dc() const { return dc_; }
  plat::Hprinter printer() const { return printer_; }
  // The next page starts; the first is page 1.
  void startPage() { ++page_; }
  bool aborted() const { return aborted_; }

  int escape(int code, int inSize, const void* in, int outSize, void* out) override;
  int abortDoc() override;
  plat::PrinterNames printerInfo() override { return names_; }

 private:
  int storeJobData(int inSize, const void* in);

  JobData& jobData_;
  plat::PrinterNames names_;
  plat::Hdc dc_;
  plat::Hprinter printer_;
  int page_ = 0;
  bool aborted_ = false;
};

// A printer driver of the tests' own behind the platform's handles: it keeps
// one job's HostJobData, answers the host's private escapes and records
// every escape, store and abort it sees.
#pragma once
#include <vector>

#include "plat/gdi.h"

class RecordingPrinter : public plat::PrinterDriver {
 public:
  explicit RecordingPrinter(std::vector<unsigned char> jobData);
  ~RecordingPrinter() override;

  int escape(int code, int inSize, const void* in, int outSize, void* out) override;
  int abortDoc() override;
  plat::PrinterNames printerInfo() override { return names; }

  plat::Hdc dc() const { return dc_; }
  plat::Hprinter printer() const { return printer_; }

  // Answer to escape 15004.
  int workDue = 1;
  plat::PrinterNames names;

  std::vector<unsigned char> jobData;
  std::vector<int> escapes;                        // codes, in order
  std::vector<std::vector<unsigned char>> stored;  // what each 15001 handed back
  int aborts = 0;

 private:
  plat::Hdc dc_;
  plat::Hprinter printer_;
};

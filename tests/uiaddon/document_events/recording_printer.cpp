#include "recording_printer.h"

#include <cstring>

#include "host_protocol.h"

RecordingPrinter::RecordingPrinter(std::vector<unsigned char> data)
    : jobData(std::move(data)), dc_(plat::RegisterDeviceContext(this)), printer_(plat::RegisterPrinter(this)) {}

RecordingPrinter::~RecordingPrinter() {
  // Both handles were registered with this object's address, so they are released before it goes
  // away.
  plat::ReleasePrinter(printer_);
  plat::ReleaseDeviceContext(dc_);
}

int RecordingPrinter::escape(int code, int inSize, const void* in, int outSize, void* out) {
  escapes.push_back(code);
  const int size = static_cast<int>(jobData.size());
  switch (code) {
    case EscapeJobDataSize: return size;
    case EscapeReadJobData:
      if (outSize < size) return -1;
      std::memcpy(out, jobData.data(), jobData.size());
      return 1;
    case EscapeStoreJobData: {
      if (inSize != size) return -1;
      const auto* bytes = static_cast<const unsigned char*>(in);
      jobData.assign(bytes, bytes + inSize);
      stored.push_back(jobData);
      return 1;
    }
    case EscapeStartPageWorkDue: return workDue;
    default: return 0;
  }
}

int RecordingPrinter::abortDoc() {
  ++aborts;
  return 1;
}

// Printing services of the GDI and the spooler that the add-ons call:
// escapes and AbortDoc on a device context, GetPrinterW on a printer handle.
// The printer driver (the host) puts an object of its own behind each handle.
#pragma once
#include <cstdint>
#include <string>

#include "plat/export.h"

namespace plat {

// Opaque handles: they pass through the add-on callbacks as plain pointers.
struct DeviceContextHandle;
struct PrinterHandle;
using Hdc = DeviceContextHandle*;
using Hprinter = PrinterHandle*;

// What the application says about its document when printing starts.
struct DocInfo {
  std::int32_t size;  // sizeof(DocInfo)
  const char16_t* documentName;
};

// Level 2 of GetPrinterW. The texts lie in the same buffer, behind the record.
struct PrinterInfo2 {
  char16_t* printerName;
  char16_t* portName;
};

struct PrinterNames {
  std::u16string printerName;
  std::u16string portName;
};

// The driver's side of one printer and its job's device context.
class PLAT_API PrinterDriver {
 public:
  virtual ~PrinterDriver() = default;
  // As ExtEscape: above 0 done, 0 the escape is not known, below 0 failed.
  virtual int escape(int code, int inSize, const void* in, int outSize, void* out) = 0;
  // Ends the job without printing it. 1 done, -1 failed.
  virtual int abortDoc() = 0;
  virtual PrinterNames printerInfo() = 0;
};

// A handle names its driver until it is released; handles are never reused
// within a process, so a stale one is refused rather than misrouted.
PLAT_API Hdc RegisterDeviceContext(PrinterDriver* driver);
PLAT_API void ReleaseDeviceContext(Hdc dc);
PLAT_API Hprinter RegisterPrinter(PrinterDriver* driver);
PLAT_API void ReleasePrinter(Hprinter printer);

// Below 0 for an unknown handle.
PLAT_API int ExtEscape(Hdc dc, int code, int inSize, const void* in, int outSize, void* out);
// 1 done, -1 failed or unknown handle.
PLAT_API int AbortDoc(Hdc dc);
// Level 2 only. needed receives the bytes the record and its texts take;
// the buffer is filled only when bytes suffice. False for an unknown handle,
// another level or a buffer too small (buffer may then be null).
PLAT_API bool GetPrinterW(Hprinter printer, std::uint32_t level, void* buffer, std::uint32_t bytes,
                          std::uint32_t* needed);

}  // namespace plat

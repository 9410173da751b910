// GetPrinterW: the printer's level-2 record with its texts behind it.
#include <cstring>

#include "print_handles.h"

namespace plat {

bool GetPrinterW(Hprinter printer, std::uint32_t level, void* buffer, std::uint32_t bytes, std::uint32_t* needed) {
  PrinterDriver* driver = gdi::DriverOf(printer);
  if (!driver || level != 2) return false;
  const PrinterNames names = driver->printerInfo();
  const std::size_t printerBytes = (names.printerName.size() + 1) * sizeof(char16_t);
  const std::size_t portBytes = (names.portName.size() + 1) * sizeof(char16_t);
  const std::size_t total = sizeof(PrinterInfo2) + printerBytes + portBytes;
  if (needed) *needed = static_cast<std::uint32_t>(total);
  if (!buffer || bytes < total) return false;

  // Copied byte by byte: the caller's buffer need not be aligned for the record.
  auto* base = static_cast<unsigned char*>(buffer);
  unsigned char* printerText = base + sizeof(PrinterInfo2);
  unsigned char* portText = printerText + printerBytes;
  std::memcpy(printerText, names.printerName.c_str(), printerBytes);
  std::memcpy(portText, names.portName.c_str(), portBytes);
  const PrinterInfo2 record{reinterpret_cast<char16_t*>(printerText), reinterpret_cast<char16_t*>(portText)};
  std::memcpy(base, &record, sizeof record);
  return true;
}

}  // namespace plat

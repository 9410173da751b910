/*
 * Asks the spooler for the printer's details and copies the names into one process-wide record,
 * which the first page of the document reads later.
 */
#include "document_events/captured_names.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "plat/text.h"

CapturedNames capturedNames;

namespace {

// The conversion composes combining sequences to precomposed characters.
template <std::size_t Bytes>
void Capture(const char16_t* name, char (&field)[Bytes]) {
  plat::WideToAnsiField(name ? std::u16string_view(name) : std::u16string_view(), field, static_cast<int>(Bytes));
}

}  // namespace

void CaptureDocumentNames(plat::Hprinter printer, const plat::DocInfo* docInfo) {
  std::uint32_t needed = 0;
  // The first call passes no buffer and just reports the size needed; the second one below fills a
  // buffer of that size.
  plat::GetPrinterW(printer, 2, nullptr, 0, &needed);
  std::unique_ptr<void, decltype(&std::free)> buffer(needed ? std::calloc(1, needed) : nullptr, &std::free);
  const plat::PrinterInfo2* info = nullptr;
  if (buffer && plat::GetPrinterW(printer, 2, buffer.get(), needed, &needed))
    info = static_cast<const plat::PrinterInfo2*>(buffer.get());
  // The strings of PrinterInfo2 are reached through pointers into buffer, so they must be copied
  // before it is freed on return.
  Capture(info ? info->portName : nullptr, capturedNames.portName);
  Capture(info ? info->printerName : nullptr, capturedNames.printerName);
  Capture(docInfo ? docInfo->documentName : nullptr, capturedNames.documentName);
}

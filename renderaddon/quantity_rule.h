// When the job header carries the number of copies.
#pragma once

struct HostJobData;
struct HostPrinterSettings;

// Never for fax, only under the printer's master switch; then for a sample
// print, when the job asks for it always, or for a one-copy job that the
// printer's settings name (by option word or by output bin 1).
bool QuantityLineDue(const HostJobData& job, const HostPrinterSettings& printer);

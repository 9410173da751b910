/*
 * Reads nothing but the two host records it is given; a printer or job switch counts as on only at
 * exactly 1, not at other nonzero values.
 */
#include "quantity_rule.h"

#include "host_records.h"

bool QuantityLineDue(const HostJobData& job, const HostPrinterSettings& printer) {
  if (job.outputMode == OutputModeFax || printer.quantityMaster != 1) return false;
  const bool oneCopy = job.copyCount == 1;
  return job.outputMode == OutputModeSample || job.quantityAlways == 1 ||
         (printer.quantityOneCopyOption == 1 && job.optionWord > 0 && oneCopy) ||
         (printer.quantityOneCopyBin1 == 1 && job.outputBin == 1 && oneCopy);
}

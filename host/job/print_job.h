// One print job as a printer driver runs it: the document rendered, the
// document events to the UI add-ons, the PJL header and trailer from the
// render add-ons, all framed as the device expects.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "addon_table.h"
#include "driver/host_settings.h"

struct PrintJobRequest {
  std::string input;                // the document's path
  std::u16string documentName;      // the application's name for it
  HostSettings settings;
  std::string holdKey;              // secure print only; never stored or shown
  bool color = false;
  std::string workDirectory;        // Ghostscript's output while it runs
};

struct PrintedJob {
  std::string stream;               // the whole job, ready for the device
  int pages = 0;
};

constexpr std::string_view UniversalExitLanguage = "\x1B%-12345X";

// The add-ons in the host's list order. Nothing, with a message in `error`,
// when the document cannot be rendered or an add-on fails the job.
std::optional<PrintedJob> RunPrintJob(const std::vector<const AddOnTable*>& addOns, const PrintJobRequest& request,
                                      std::string& error);

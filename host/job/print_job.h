// One print job as a printer driver runs it: the document rendered, the
// document events to the UI add-ons, the PJL header and trailer from the
// render add-ons, all framed as the device expects.
#pragma once
#include <array>
#include <ostream>
#include <optional>
#include <string>
#include <string_view>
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

// The job as the device takes it, in three parts: the rendered pages stay in
// the buffer they were read into and are written from it, never copied.
struct PrintedJob {
  std::string head;                 // UEL, the add-ons' PJL header, ENTER LANGUAGE
  std::string body;                 // the rendered pages
  std::string tail;                 // UEL, the add-ons' trailer, UEL
  int pages = 0;

  std::array<std::string_view, 3> parts() const { return {head, body, tail}; }
  std::size_t size() const { return head.size() + body.size() + tail.size(); }
};

// The job's parts to the stream, flushed. False when a write failed.
bool WriteJob(std::ostream& out, const PrintedJob& job);

constexpr std::string_view UniversalExitLanguage = "\x1B%-12345X";

// The add-ons in the host's list order. Nothing, with a message in `error`,
// when the document cannot be rendered or an add-on fails the job.
std::optional<PrintedJob> RunPrintJob(const std::vector<const AddOnTable*>& addOns, const PrintJobRequest& request,
                                      std::string& error);

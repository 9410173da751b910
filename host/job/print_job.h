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
#include "render/document_renderer.h"

struct PrintJobRequest {
  std::string input;            // the document's path
  std::u16string documentName;  // the application's name for it
  HostSettings settings;
  std::string holdKey;  // secure print only; never stored or shown
  bool color = false;
  bool collate = false;  // copies of the whole document, not of each page
};

// The job as the device takes it, in three parts: the rendered pages stay
// where they were read (the document's file mapped, or Ghostscript's output)
// and are written from there, never copied.
struct PrintedJob {
  std::string head;  // UEL, the add-ons' PJL header, ENTER LANGUAGE
  RenderedPages rendered;
  std::string tail;  // UEL, the add-ons' trailer, UEL
  int pages = 0;     // in the stream: collated copies are pages of their own
  int copies = 1;    // what the device prints of each page

  std::string_view body() const { return rendered.stream(); }
  std::array<std::string_view, 3> parts() const { return {head, body(), tail}; }
  std::size_t size() const { return head.size() + body().size() + tail.size(); }
  // Another program changed the document's file while the job was made or
  // sent: what was made of it is not the document.
  bool documentChanged() const { return rendered.bytes.changed(); }
};

// The job's parts to the stream, flushed. False when a write failed.
bool WriteJob(std::ostream& out, const PrintedJob& job);

constexpr std::string_view UniversalExitLanguage = "\x1B%-12345X";

// What the render of the request's document needs. The copies are the
// render's (the stream's page copies, or the document repeated for collated
// copies) unless the render add-on's quantity line asks the device for them:
// a sample print, where the quantity rule may write it. A fax has one copy;
// a PCL XL document goes with the copies its own stream asks for.
RenderRequest RenderRequestOf(const PrintJobRequest& request);

// The add-ons in the host's list order, the document's render started
// before. Nothing, with a message in `error`, when the document cannot be
// rendered or an add-on fails the job.
std::optional<PrintedJob> RunPrintJob(const std::vector<const AddOnTable*>& addOns, const PrintJobRequest& request,
                                      DocumentRender& render, std::string& error);
// The same with the render started here.
std::optional<PrintedJob> RunPrintJob(const std::vector<const AddOnTable*>& addOns, const PrintJobRequest& request,
                                      std::string& error);

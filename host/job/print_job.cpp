/*
 * Turns a request into a framed job. The document is rendered first, then the add-ons get the
 * start events, write the PJL header into the head, get an event for each later page, and write
 * the trailer into the tail. JobRun carries the add-on list, the job data and the device through
 * all these calls, so what an add-on changes there is in place for the next. A failed render or
 * event ends the run with a message and no job.
 */
#include "job/print_job.h"

#include <string.h>

#include "driver/host_context.h"
#include "host_records.h"
#include "driver/job_data.h"
#include "driver/job_device.h"
#include "driver/job_writer.h"
#include "driver/page_service.h"
#include "host_protocol.h"
#include "plat/text.h"

namespace {

class JobRun {
 public:
  // Keeps references only; the list, the data and the device must outlive the run.
  JobRun(HostAddOnList& list, JobData& data, JobDevice& device) : list_(list), data_(data), device_(device) {}

  // False when an add-on fails the job or aborts it.
  bool sendEvent(std::int32_t event, std::int32_t inSize, void* in) {
    HostContext* context = list_.context();
    for (std::int32_t i = 0; i < context->blockCount; ++i) {
      const DocumentEventCallback callback = context->blocks[i].table->documentEventCallback;
      if (!callback) continue;
      // The first add-on to fail stops the event, and those after it in the list do not get it.
      // The device is asked after each call because an add-on can report success and still have
      // aborted the job.
      if (callback(context, device_.printer(), device_.dc(), event, inSize, in, 0, nullptr) < 0) return false;
      if (device_.aborted()) return false;
    }
    return true;
  }

  void writePhase(HostWriter* writer, std::int32_t phase) {
    HostContext* context = list_.context();
    for (std::int32_t i = 0; i < context->blockCount; ++i) {
      const AddOnTable* table = context->blocks[i].table;
      if (!table->writeCallback) continue;
      // The data pointer is fetched anew for each call and not kept between them. Unlike an event,
      // a write phase cannot fail the job: nothing is checked after the call.
      table->writeCallback(context, writer, data_.bytes().data(), 0, table->addOnId, phase, 0, data_.faxDocSettings(),
                           0);
    }
  }

 private:
  HostAddOnList& list_;
  JobData& data_;
  JobDevice& device_;
};

}  // namespace

namespace {

bool DeviceMakesCopies(const HostSettings& settings) {
  // Both RenderRequestOf and RunPrintJob ask this, and they must agree, or the copies would be
  // made twice or not at all.
  return settings.job.outputMode == OutputModeSample && settings.printer.quantityMaster == 1;
}

int JobCopies(const HostSettings& settings) {
  return settings.job.outputMode == OutputModeFax ? 1 : settings.job.copies;
}

}  // namespace

RenderRequest RenderRequestOf(const PrintJobRequest& request) {
  // A sample print of 5 copies with quantityMaster 1 is rendered with 1 copy, and RunPrintJob sets
  // job.copies to 5. With another quantityMaster the render is asked for all 5.
  const int copies = DeviceMakesCopies(request.settings) ? 1 : JobCopies(request.settings);
  return {request.input, request.settings.printer.ghostscript, request.color, copies, request.collate};
}

std::optional<PrintedJob> RunPrintJob(const std::vector<const AddOnTable*>& addOns, const PrintJobRequest& request,
                                      std::string& error) {
  DocumentRender render(RenderRequestOf(request));
  return RunPrintJob(addOns, request, render, error);
}

std::optional<PrintedJob> RunPrintJob(const std::vector<const AddOnTable*>& addOns, const PrintJobRequest& request,
                                      DocumentRender& render, std::string& error) {
  // Rendered first: a document that cannot be printed never reaches the add-ons' dialogs.
  std::optional<RenderedPages> pages = render.pages(error);
  if (!pages) return std::nullopt;

  HostAddOnList list(HostServices());
  for (const AddOnTable* table : addOns) list.add(table);
  JobData data(list);
  // The job data holds the hold key and the recipients' passwords: wiped
  // before its memory goes back.
  struct Wipe {
    std::vector<std::uint8_t>& bytes;
    // Declared after `data`, so it runs before `data` is destroyed, on every return below.
    // explicit_bzero is used because the compiler may drop a plain memset of memory that is about
    // to be freed.
    ~Wipe() { explicit_bzero(bytes.data(), bytes.size()); }
  } const wipe{data.bytes()};
  data.apply(request.settings, request.holdKey);
  JobDevice device(data,
                   {plat::FromUtf8(request.settings.printer.name), plat::FromUtf8(request.settings.printer.port)});
  JobRun run(list, data, device);

  // Points into the request's document name, so the request must live through the event.
  plat::DocInfo docInfo{sizeof(plat::DocInfo), request.documentName.c_str()};
  plat::DocInfo* docInfoPointer = &docInfo;
  // The event's argument is a pointer to the DocInfo pointer, hence the size of a pointer and not
  // of the structure.
  if (!run.sendEvent(DocumentEventStartDoc, sizeof docInfoPointer, &docInfoPointer)) {
    error = "ett tillägg avbröt jobbet när dokumentet började";
    return std::nullopt;
  }
  device.startPage();
  if (!run.sendEvent(DocumentEventStartPage, 0, nullptr)) {
    error = "ett tillägg avbröt jobbet vid första sidan";
    return std::nullopt;
  }

  PrintedJob job;
  job.pages = pages->pages;
  // A PCL XL document goes as it is, with the copies its stream asks for.
  job.copies = DeviceMakesCopies(request.settings) ? JobCopies(request.settings) : pages->copies;
  JobWriter writer(job.head, request.documentName);
  // The order is the framing: the language exit opens PJL, the add-ons' lines follow, and ENTER
  // LANGUAGE comes last because the next byte after the head belongs to the PCL XL stream.
  job.head.append(UniversalExitLanguage).append("@PJL\r\n");
  run.writePhase(writer.writer(), WritePhaseHeaderStart);
  run.writePhase(writer.writer(), WritePhaseHeaderJob);
  job.head.append("@PJL ENTER LANGUAGE=PCLXL\r\n");
  // The pages come from Ghostscript in one piece; the later pages' events
  // still reach the add-ons, in order, before it.
  for (int page = 2; page <= pages->pages; ++page) {
    // Page 1 had its event before the header was written, so a document of 3 pages sends two more
    // here.
    device.startPage();
    if (!run.sendEvent(DocumentEventStartPage, 0, nullptr)) {
      error = "ett tillägg avbröt jobbet vid sidan " + std::to_string(page);
      return std::nullopt;
    }
  }
  // Moved only now, since the loop above still reads the page count from `pages`.
  job.rendered = std::move(*pages);
  job.tail.append(UniversalExitLanguage);
  // The trailer belongs in the tail, so the writer is switched before the phase runs.
  writer.appendTo(job.tail);
  run.writePhase(writer.writer(), WritePhaseTrailer);
  job.tail.append(UniversalExitLanguage);
  return job;
}

bool WriteJob(std::ostream& out, const PrintedJob& job) {
  // After a failed write the stream ignores the later ones, so one test after the flush covers
  // every part.
  for (std::string_view part : job.parts()) out.write(part.data(), static_cast<std::streamsize>(part.size()));
  return static_cast<bool>(out.flush());
}

// The document events of a print job: the start of a document notes the names
// the job monitor needs; the first page stamps the account, confirms a fax
// job (or aborts it) and hands the job to the monitor.
#include <cstdlib>
#include <memory>

#include "addon_lookup.h"
#include "document_events/account_stamp.h"
#include "document_events/captured_names.h"
#include "document_events/fax_confirmation.h"
#include "frame/addon_entry.h"
#include "host_protocol.h"
#include "job_monitor/job_monitor.h"
#include "job_monitor/monitor_summaries.h"
#include "plat/gdi.h"
#include "plat/shell.h"
#include "plat/window.h"

namespace {

// A private copy of the job's HostJobData, read through the host's escapes.
class JobDataCopy {
 public:
  // Asks for the size, then has the host fill a zeroed buffer of that size. A failure at either
  // step leaves data_ null, which usable() reports.
  explicit JobDataCopy(plat::Hdc dc) : dc_(dc) {
    const int size = plat::ExtEscape(dc, EscapeJobDataSize, 0, nullptr, 0, nullptr);
    // A copy too small for the fields used, or one the host will not fill,
    // leaves the job alone.
    if (size < static_cast<int>(sizeof(HostJobData))) return;
    data_.reset(std::calloc(1, static_cast<std::size_t>(size)));
    if (!data_) return;
    size_ = size;
    if (plat::ExtEscape(dc, EscapeReadJobData, 0, nullptr, size, data_.get()) <= 0) data_.reset();
  }
  // Offsets come from outside this class, so the whole record must fit in the copy before it is
  // touched. A negative offset is refused before the cast could turn it into a huge one.
  bool holds(std::int32_t offset, std::size_t bytes) const {
    return offset >= 0 && static_cast<std::size_t>(offset) + bytes <= static_cast<std::size_t>(size_);
  }
  // Whether the host let the add-on have the data, and it may touch the job.
  bool usable() const {
    if (!data_) return false;
    // The control record is itself found through an offset in the data, hence the bounds check
    // before leaveJobAlone is read.
    return holds(job().jobControlOffset, sizeof(HostJobControl)) &&
           RecordAt<const HostJobControl>(data_.get(), job().jobControlOffset)->leaveJobAlone != 1;
  }
  void* data() const { return data_.get(); }
  HostJobData& job() const { return *static_cast<HostJobData*>(data_.get()); }
  template <typename Record>
  Record* record(std::int32_t offset) const {
    return holds(offset, sizeof(Record)) ? RecordAt<Record>(data_.get(), offset) : nullptr;
  }
  // Changes to the copy reach the host through this call alone; without it they are lost when the
  // copy is destroyed.
  void handBack() const { plat::ExtEscape(dc_, EscapeStoreJobData, size_, data_.get(), 0, nullptr); }

 private:
  plat::Hdc dc_;
  int size_ = 0;
  std::unique_ptr<void, decltype(&std::free)> data_{nullptr, &std::free};
};

// Returns 1 on every path, so missing data or a monitor that is off never stops the document.
std::int32_t StartDocument(plat::Hprinter printer, plat::Hdc dc, void* in) {
  const JobDataCopy copy(dc);
  if (!copy.usable() || copy.job().jobMonitor != 1) return 1;
  // The event passes a pointer to a DocInfo pointer, hence the extra dereference.
  const plat::DocInfo* docInfo = in ? *static_cast<plat::DocInfo**>(in) : nullptr;
  CaptureDocumentNames(printer, docInfo);
  return 1;
}

// Reads the recipients from the job's send settings, so it must run after ConfirmFaxJob has stored
// them there.
void DescribeFaxJob(TvnDataDestination& destination, const FaxSendSettings& send) {
  destination.faxFlag = 1;
  destination.optionFlag = 0;
  destination.binName[0] = '\0';
  BuildNumberSummary(send.recipients, destination.numberSummary);
  BuildNameSummary(send.recipients, destination.nameSummary);
}

void DescribePrintJob(TvnDataDestination& destination, const HostJobData& job) {
  destination.faxFlag = 0;
  destination.numberSummary[0] = '\0';
  destination.nameSummary[0] = '\0';
  destination.optionFlag = job.optionWord > 0 ? 1 : 0;
  BuildOutputBinName(job.outputBin, destination.binName);
}

void TellJobAborted() {
  plat::MessageBeep(plat::BEEP_SIMPLE);
  plat::MessageBox(plat::NoWnd, u"Faxjobbet har avbrutits!", u"Avbryt faxjobb",
                   plat::MB_OK | plat::MB_ICONWARNING | plat::MB_SYSTEMMODAL);
}

// Works on one private copy of the job data: stamp, open the monitor, confirm or describe the job,
// hand the copy back, then submit and close. Returns 1 to let the job go on and -1 after a refused
// fax.
std::int32_t StartPage(HostContext* context, const ModuleControlBlock& block, plat::Hdc dc) {
  // The host answers 1 when the start-of-page work is due; with another answer the page passes
  // untouched.
  if (plat::ExtEscape(dc, EscapeStartPageWorkDue, 0, nullptr, 0, nullptr) != 1) return 1;
  const JobDataCopy copy(dc);
  auto* settings = copy.usable() ? copy.record<HostPrinterSettings>(copy.job().printerSettingsOffset) : nullptr;
  auto* docSettings = copy.record<FaxDocSettings>(block.recordAOffset);
  auto* send = copy.record<FaxSendSettings>(block.recordCOffset);
  // settings is also null when the copy is not usable, so this test covers that case too.
  if (!settings || !docSettings || !send) return 1;
  std::int32_t result = 1;

  // A stamp already present is kept. A new one is handed back at once, so it reaches the host even
  // if the fax is refused or no monitor is running.
  if (settings->accountStamp[0] == '\0') {
    BuildAccountStamp(settings->accountStamp);
    copy.handBack();
  }

  // Frees the block on every return, after the monitor has been closed below.
  std::unique_ptr<MonitorBlock, decltype(&FreeMonitorBlock)> monitorBlock(nullptr, &FreeMonitorBlock);
  TvnHandle monitor = 0;
  if (copy.job().jobMonitor == 1) {
    monitorBlock.reset(AllocMonitorBlock());
    // Writes the client identifier into the job copy and the job identifier into the monitor
    // block. monitor stays 0 if the library or its identifiers cannot be had, and the job then
    // goes on without it.
    if (monitorBlock) OpenMonitorJob(monitor, docSettings->jobClientId, monitorBlock->destination.jobId);
  }

  if (copy.job().outputMode == OutputModeFax) {
    if (ConfirmFaxJob(plat::GetActiveWindow(), context, copy.data()) == 1) {
      if (monitor) DescribeFaxJob(monitorBlock->destination, *send);
      // Carries the recipients, the delay choice and the client identifier to the host.
      copy.handBack();
    } else {
      plat::AbortDoc(dc);
      TellJobAborted();
      result = -1;
    }
  } else if (monitor) {
    DescribePrintJob(monitorBlock->destination, copy.job());
    // For a printed job the client identifier is what the host still has to receive.
    copy.handBack();
  }

  if (monitor) {
    // A refused fax is not submitted, but the monitor opened for it must still be closed.
    if (result == 1)
      SubmitMonitorJob(monitor, monitorBlock.get(), capturedNames.portName, capturedNames.printerName,
                       capturedNames.documentName);
    CloseMonitorJob(monitor);
  }
  return result;
}

}  // namespace

std::int32_t AddOnDocumentEvent(HostContext* context, void* printer, void* dc, std::int32_t event, std::int32_t,
                                void* in, std::int32_t, void*) {
  if (event != DocumentEventStartDoc && event != DocumentEventStartPage) return 1;
  const ModuleControlBlock* block = GetFaxAddonMCB(context);
  if (!block) return 1;
  if (event == DocumentEventStartDoc)
    return StartDocument(static_cast<plat::Hprinter>(printer), static_cast<plat::Hdc>(dc), in);
  return StartPage(context, *block, static_cast<plat::Hdc>(dc));
}

/*
 * Builds the single byte buffer that holds a job's private data. The constructor sizes it from the
 * add-on list and lays down the record offsets and the add-ons' defaults; apply then writes the
 * settings over them. The accessors hand out pointers into that same buffer, so a resize would
 * leave them dangling.
 */
#include "driver/job_data.h"

#include <algorithm>
#include <cstring>

#include "addon_lookup.h"
#include "plat/text.h"

namespace {
// A null source or a size of zero or less leaves the record's zeros in place. Nothing here checks
// the offset, so the list's job data size must cover the records of its blocks.
void CopyDefault(std::vector<std::uint8_t>& bytes, std::int32_t offset, const void* source, std::int32_t size) {
  if (source && size > 0) std::memcpy(bytes.data() + offset, source, static_cast<std::size_t>(size));
}

void TextField(const std::string& utf8, char* field, int fieldBytes) {
  plat::WideToAnsiField(plat::FromUtf8(utf8), field, fieldBytes);
}
}  // namespace

JobData::JobData(HostAddOnList& list) : list_(list), bytes_(static_cast<std::size_t>(list.jobDataSize()), 0) {
  // The offsets are stored in the data itself because its readers find the records through them;
  // JobDevice compares both again when an add-on hands the data back.
  hostFields()->printerSettingsOffset = PrinterSettingsOffset;
  hostFields()->jobControlOffset = JobControlOffset;
  HostContext* context = list.context();
  for (std::int32_t i = 0; i < context->blockCount; ++i) {
    const ModuleControlBlock& block = context->blocks[i];
    CopyDefault(bytes_, block.recordAOffset, block.table->recordADefault, block.table->recordASize);
    CopyDefault(bytes_, block.recordBOffset, block.table->recordBDefault, block.table->recordBSize);
    CopyDefault(bytes_, block.recordCOffset, block.table->recordCDefault, block.table->recordCSize);
  }
}

FaxDocSettings* JobData::faxDocSettings() {
  const ModuleControlBlock* fax = GetFaxAddonMCB(list_.context());
  return fax ? RecordAt<FaxDocSettings>(bytes_.data(), fax->recordAOffset) : nullptr;
}

void JobData::apply(const HostSettings& settings, std::string_view holdKey) {
  const PrinterDescription& printer = settings.printer;
  HostPrinterSettings* ps = printerSettings();
  ps->quantityMaster = printer.quantityMaster;
  ps->quantityOneCopyBin1 = printer.quantityOneCopyBin1;
  ps->g4Offered = printer.g4Offered;
  ps->quantityOneCopyOption = printer.quantityOneCopyOption;
  ps->faxPageOffered = printer.faxPageOffered;
  ps->extendedSpeedDial = printer.extendedSpeedDial;

  const JobSettings& job = settings.job;
  HostJobData* host = hostFields();
  host->outputMode = job.outputMode;
  host->copyCount = job.copies;
  host->outputBin = job.outputBin;
  host->optionWord = job.optionWord;
  host->jobMonitor = job.jobMonitor;

  FaxDocSettings* doc = faxDocSettings();
  // Without a fax add-on only the host's own records are filled in; the user, document name and
  // hold key have no other place here.
  if (!doc) return;
  doc->outputMode = job.outputMode;
  doc->resolution = job.faxResolution;
  doc->report = job.faxReport;
  doc->header = job.faxHeader;
  TextField(job.userId, doc->userId, sizeof doc->userId);
  TextField(job.documentName, doc->documentName, sizeof doc->documentName);
  // Cleared on each call, so a second apply for another mode or with a shorter key keeps nothing
  // of the earlier key.
  std::memset(doc->holdKey, 0, sizeof doc->holdKey);
  if (job.outputMode == OutputModeSecure) {
    // One byte is held back: a key as long as the field or longer is cut to the field size less
    // one, and the zero from the memset still ends it.
    std::memcpy(doc->holdKey, holdKey.data(), std::min(holdKey.size(), sizeof doc->holdKey - 1));
  }
}

// AddOnWriteCallback: the PJL job header (two phases) and trailer (either
// of two phases). Everything is formatted in buffers local to the call.
#include <cstdio>

#include "addon_lookup.h"
#include "fax_commands.h"
#include "fax_records.h"
#include "hold_commands.h"
#include "host_protocol.h"
#include "pjl_constants.h"
#include "pjl_value.h"
#include "quantity_rule.h"
#include "render_entry.h"
#include "time_string.h"

namespace {

// Frames the time text between the caller's opening and PJL_TimeEnd, so the start and end comments
// keep one layout.
void WriteTimeComment(HostWriter* writer, std::string_view comment) {
  // DoTimeString is given only the pointer and assumes 32 bytes, so a smaller array could be
  // written past its end.
  char time[32];
  const int length = DoTimeString(time);
  WritePiece(writer, comment);
  WritePiece(writer, {time, static_cast<std::size_t>(length)});
  WritePiece(writer, PJL_TimeEnd);
}

void WriteJobStart(HostWriter* writer, const HostJobData& job, const HostPrinterSettings& printer,
                   const FaxDocSettings& settings) {
  WriteTimeComment(writer, PJL_CommentStartJob);
  WritePiece(writer, PJL_JobAccount);
  WriteValue(writer, FieldText(printer.accountStamp, sizeof printer.accountStamp), PjlValue::Quoted);
  WritePiece(writer, PJL_TimeEnd);
  // An id whose first byte is zero drops the whole line instead of sending an empty value.
  if (job.jobMonitor == 1 && settings.jobClientId[0] != 0) {
    WritePiece(writer, PJL_ClientID);
    WriteValue(writer, FieldText(settings.jobClientId, sizeof settings.jobClientId), PjlValue::Bare);
    WritePiece(writer, PJL_CommandEnd);
  }
}

void WriteJobSettings(HostWriter* writer, const HostJobData& job, const HostPrinterSettings& printer,
                      const FaxDocSettings& settings, const FaxSendSettings& sending) {
  // Any other mode writes nothing here but still reaches the quantity test below.
  switch (job.outputMode) {
    case OutputModeSecure: WriteSecurePrint(writer, settings); break;
    case OutputModeSample: WriteSamplePrint(writer, settings); break;
    case OutputModeFax: WriteFaxCommands(writer, settings, sending); break;
    default: break;
  }
  if (QuantityLineDue(job, printer)) {
    // The longest int, -2147483648, takes 11 characters, a newline and the closing zero: 13 of the
    // 16 bytes. A copyCount of 3 gives "3\n" and length 2.
    char count[16];
    const int length = std::snprintf(count, sizeof count, "%d\n", job.copyCount);
    WritePiece(writer, PJL_CollateQty);
    WritePiece(writer, {count, static_cast<std::size_t>(length)});
  }
}

}  // namespace

std::int32_t AddOnWriteCallback(HostContext* context, HostWriter* writer, void* jobData, std::int32_t,
                                std::int32_t addOnId, std::int32_t phase, std::int32_t suppress,
                                FaxDocSettings* docSettings, std::int32_t) {
  // Another add-on's id gets the same 1 as a handled call, so the result doesn't tell whether
  // anything was written.
  if (addOnId != FaxAddOnId) return 1;
  const ModuleControlBlock* block = GetFaxAddonMCB(context);
  if (!block) return 1;
  const auto& job = *static_cast<const HostJobData*>(jobData);
  const auto& printer = *RecordAt<const HostPrinterSettings>(jobData, job.printerSettingsOffset);
  // Both offsets count from jobData, but this one comes from the control block, so the null check
  // must stay ahead of it.
  const auto& sending = *RecordAt<const FaxSendSettings>(jobData, block->recordCOffset);
  switch (phase) {
    case WritePhaseHeaderStart:
      if (suppress == 0) WriteJobStart(writer, job, printer, *docSettings);
      break;
    case WritePhaseHeaderJob:
      if (suppress == 0) WriteJobSettings(writer, job, printer, *docSettings, sending);
      break;
    case WritePhaseTrailer:
    // The trailer ignores suppress and never touches docSettings, so a job with a suppressed
    // header still gets its end comment.
    case WritePhaseTrailerAlternate: WriteTimeComment(writer, PJL_CommentEndJob); break;
    default: break;
  }
  return 1;
}

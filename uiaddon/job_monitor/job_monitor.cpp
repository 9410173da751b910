#include "job_monitor/job_monitor.h"

#include <cstring>
#include <ctime>
#include <string>

#include "plat/system.h"
#include "plat/text.h"

namespace {

constexpr int ClientIdChars = 100;
constexpr int JobIdChars = 63;

template <class Proc>
Proc Entry(TvnEntry entry) {
  return reinterpret_cast<Proc>(MonitorEntry(entry));
}

// A zero-terminated text into a zero-filled field, cut to fit with its terminator.
template <std::size_t Width>
void CopyText(char (&field)[Width], const char* text) {
  // A null text leaves the field empty.
  std::memset(field, 0, Width);
  if (text) std::memcpy(field, text, strnlen(text, Width - 1));
}

// A field of one record into the same field of the other, at most its width
// and no terminator beyond it.
template <std::size_t Width>
void CopyField(char (&to)[Width], const char (&from)[Width]) {
  // Adds no terminator, so the target must already be zeroed, as the freshly allocated older
  // records are.
  std::memcpy(to, from, strnlen(from, Width));
}

// Writes both identifiers; false when the monitor's texts do not fit.
bool CreateIdentifiers(TvnHandle handle, char (&clientId)[101], char (&jobId)[64]) {
  // The monitor writes without being told a size: room well beyond what fits.
  char text[512] = {};
  Entry<TvnCreateIdProc>(TvnEntry::CreateClientId)(handle, text);
  const std::size_t clientLength = strnlen(text, ClientIdChars + 1);
  // A client text of 100 characters or more leaves no room for the dot within the 100 allowed.
  if (clientLength >= ClientIdChars) return false;
  text[clientLength] = '.';
  // The job text is written directly behind the dot, so text then holds the complete client
  // identifier. "PC7" and "0042" give the client identifier "PC7.0042" and the job identifier
  // "0042".
  char* const jobText = text + clientLength + 1;
  Entry<TvnCreateIdProc>(TvnEntry::CreateJobId)(handle, jobText);
  const std::size_t jobLength = strnlen(jobText, JobIdChars + 1);
  // Both limits count: a job text of 60 characters fits its own field, but behind a client text of
  // 40 it makes 101 and is refused.
  if (jobLength > JobIdChars || clientLength + 1 + jobLength > ClientIdChars) return false;

  CopyText(jobId, jobText);
  CopyText(clientId, text);
  return true;
}

// The older form: a header of its own and one shorter record per destination.
bool HandOverOlderForm(TvnHandle handle, const MonitorBlock* block, TvnSetTvnDataProc setData) {
  const TvnDataHeader& header = block->header;
  const std::size_t bytes = sizeof(TvnDataHeaderV1) + sizeof(TvnDataDestinationV1) * header.destinationCount;
  auto* older = static_cast<TvnDataHeaderV1*>(plat::GlobalAllocZeroed(bytes));
  if (!older) return false;
  auto* olderDestinations = reinterpret_cast<TvnDataDestinationV1*>(older + 1);
  older->destinationCount = header.destinationCount;
  older->kind = header.kind == TvnHeaderKind ? TvnHeaderV1Kind : 0;
  older->constant = header.constant;
  CopyField(older->portName, header.portName);
  CopyField(older->printerName, header.printerName);
  older->firstDestination = olderDestinations;
  for (std::int32_t i = 0; i < header.destinationCount; ++i) {
    const TvnDataDestination& from = header.firstDestination[i];
    TvnDataDestinationV1& to = olderDestinations[i];
    to.size = sizeof(TvnDataDestinationV1);
    to.faxFlag = from.faxFlag == TvnV1FaxFlagSource ? 1 : 0;
    to.submissionTime = from.submissionTime;
    CopyField(to.portName, from.portName);
    CopyField(to.jobId, from.jobId);
    CopyField(to.documentName, from.documentName);
    CopyField(to.nameSummary, from.nameSummary);
    CopyField(to.numberSummary, from.numberSummary);
  }
  const bool accepted = setData(handle, older) != 0;
  plat::GlobalFree(older);
  return accepted;
}

}  // namespace

MonitorBlock* AllocMonitorBlock() { return static_cast<MonitorBlock*>(plat::GlobalAllocZeroed(sizeof(MonitorBlock))); }

void FreeMonitorBlock(MonitorBlock* block) {
  if (block) plat::GlobalFree(block);
}

void OpenMonitorJob(TvnHandle& handle, char (&clientId)[101], char (&jobId)[64]) {
  handle = LoadMonitorLibrary();
  if (handle != 0 && !CreateIdentifiers(handle, clientId, jobId)) {
    // The library is already loaded at this point, so a failure over the identifiers has to end
    // the session and release it.
    CloseMonitorJob(handle);
    handle = 0;
  }
  // Without a monitor, clientId is cleared so that no earlier identifier stays in the caller's
  // record.
  if (handle == 0) std::memset(clientId, 0, sizeof clientId);
}

void SubmitMonitorJob(TvnHandle handle, MonitorBlock* block, const char* portName, const char* printerName,
                      const char* documentName) {
  if (handle == 0 || !block) return;
  TvnDataDestination& destination = block->destination;
  CopyText(destination.portName, portName);
  CopyText(destination.documentName, documentName);
  destination.zero664 = 0;
  destination.submissionTime = static_cast<std::int32_t>(std::time(nullptr));
  std::memset(destination.zero668, 0, sizeof destination.zero668);
  destination.size = sizeof(TvnDataDestination);

  TvnDataHeader& header = block->header;
  CopyText(header.portName, portName);
  CopyText(header.printerName, printerName);
  header.size = sizeof(TvnDataHeader);
  header.destinationCount = 1;
  header.kind = TvnHeaderKind;
  header.constant = TvnHeaderConstant;
  std::u16string user;
  if (plat::GetUserName(user)) {
    plat::WideToAnsiField(user, header.userName, sizeof header.userName);
  } else {
    std::memset(header.userName, 0, sizeof header.userName);
  }
  header.firstDestination = &destination;

  bool accepted = false;
  if (MonitorHasExtendedForm()) {
    accepted = Entry<TvnSetTvnDataExProc>(TvnEntry::SetTvnDataEx)(handle, &header) != 0;
  } else if (auto setData = Entry<TvnSetTvnDataProc>(TvnEntry::SetTvnData)) {
    accepted = HandOverOlderForm(handle, block, setData);
  }
  if (accepted) Entry<TvnExecTrovanProc>(TvnEntry::ExecTrovan)(handle);
}

void CloseMonitorJob(TvnHandle handle) {
  if (handle == 0) return;
  // The session is ended before the library is released, because the function called lies in that
  // library.
  if (auto uninitialize = Entry<TvnUnInitializeTrovanProc>(TvnEntry::UnInitializeTrovan)) {
    uninitialize(handle);
  }
  ReleaseMonitorLibrary();
}

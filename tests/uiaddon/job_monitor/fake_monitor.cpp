// A monitor API library of our own: answers as the test asks and records the
// calls and records it receives. Built with every entry point, without the
// optional ones (FAKE_WITHOUT_OPTIONAL) or without TvnSetJobId
// (FAKE_WITHOUT_SET_JOB_ID).
#include <cstdio>
#include <cstring>

#include "fake_monitor.h"

// C linkage keeps the plain names that dlsym looks up, and default visibility exports them even if
// the build hides symbols.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

FakeMonitorState state = {.initializeResult = 7, .setDataResult = 1, .clientId = "CLIENT42", .jobId = "JOB-0001"};

// Appends at the current end of the text and cuts off what no longer fits. Handle 7 gives
// "TvnExecTrovan(7) ", with the trailing blank that the expected texts also need.
void Record(const char* name, long long argument) {
  std::size_t used = std::strlen(state.calls);
  std::snprintf(state.calls + used, sizeof state.calls - used, "%s(%lld) ", name, argument);
}

void Record(const char* name) {
  std::size_t used = std::strlen(state.calls);
  std::snprintf(state.calls + used, sizeof state.calls - used, "%s ", name);
}

}  // namespace

// The pointer leads into the library's own data, so it is valid only while the library stays
// loaded.
FAKE_EXPORT FakeMonitorState* FakeMonitorControl() { return &state; }

FAKE_EXPORT TvnHandle TvnInitializeTrovan(std::int32_t reserved) {
  // Noted before answering, so an initialization that returns 0 still appears in the calls.
  Record("TvnInitializeTrovan", reserved);
  return state.initializeResult;
}

FAKE_EXPORT std::int32_t TvnUnInitializeTrovan(TvnHandle handle) {
  Record("TvnUnInitializeTrovan", handle);
  return 1;
}

FAKE_EXPORT std::int32_t TvnCreateClientId(TvnHandle handle, char* text) {
  Record("TvnCreateClientId", handle);
  // Copies without knowing the size of the target: the caller's buffer must hold whatever
  // identifier the test has set, plus the terminator.
  std::strcpy(text, state.clientId);
  return 1;
}

FAKE_EXPORT std::int32_t TvnCreateJobId(TvnHandle handle, char* text) {
  Record("TvnCreateJobId", handle);
  std::strcpy(text, state.jobId);
  return 1;
}

FAKE_EXPORT std::int32_t TvnExecTrovan(TvnHandle handle) {
  Record("TvnExecTrovan", handle);
  return 1;
}

FAKE_EXPORT std::int32_t TvnSetTvnData(TvnHandle handle, TvnDataHeaderV1* record) {
  Record("TvnSetTvnData", handle);
  std::memcpy(state.olderHeader, record, sizeof state.olderHeader);
  std::memcpy(state.olderDestination, record->firstDestination, sizeof state.olderDestination);
  state.olderDestinationBehindHeader = reinterpret_cast<unsigned char*>(record->firstDestination) ==
                                       reinterpret_cast<unsigned char*>(record) + sizeof(TvnDataHeaderV1);
  return state.setDataResult;
}

// Entry points the bridge only requires.
FAKE_EXPORT std::int32_t TvnSetGroupStyle() {
  Record("TvnSetGroupStyle");
  return 0;
}
#ifndef FAKE_WITHOUT_SET_JOB_ID
FAKE_EXPORT std::int32_t TvnSetJobId() {
  Record("TvnSetJobId");
  return 0;
}
#endif
FAKE_EXPORT std::int32_t TvnSetDestinationCount() {
  Record("TvnSetDestinationCount");
  return 0;
}
FAKE_EXPORT std::int32_t TvnSetPortName() {
  Record("TvnSetPortName");
  return 0;
}
FAKE_EXPORT std::int32_t TvnSetFriendlyName() {
  Record("TvnSetFriendlyName");
  return 0;
}
FAKE_EXPORT std::int32_t TvnSetParamStyle() {
  Record("TvnSetParamStyle");
  return 0;
}
FAKE_EXPORT std::int32_t TvnExecTrovanPreferences() {
  Record("TvnExecTrovanPreferences");
  return 0;
}
FAKE_EXPORT std::int32_t TvnSetJobDestinations() {
  Record("TvnSetJobDestinations");
  return 0;
}

#ifndef FAKE_WITHOUT_OPTIONAL
FAKE_EXPORT std::int32_t TvnExecTrovanWithStatus() {
  Record("TvnExecTrovanWithStatus");
  return 0;
}
FAKE_EXPORT std::int32_t TvnExecTrovanPreferencesWithStatus() {
  Record("TvnExecTrovanPreferencesWithStatus");
  return 0;
}

// The extended form of TvnSetTvnData. It keeps its copies in separate members, so a test can tell
// which form was used; without this entry point the bridge is expected to fall back to the older
// one.
FAKE_EXPORT std::int32_t TvnSetTvnDataEx(TvnHandle handle, TvnDataHeader* record) {
  Record("TvnSetTvnDataEx", handle);
  std::memcpy(state.header, record, sizeof state.header);
  std::memcpy(state.destination, record->firstDestination, sizeof state.destination);
  state.destinationBehindHeader = reinterpret_cast<unsigned char*>(record->firstDestination) ==
                                  reinterpret_cast<unsigned char*>(record) + sizeof(TvnDataHeader);
  return state.setDataResult;
}
#endif

// What the fake monitor library answers and what it saw, shared with the
// tests through its extra entry point FakeMonitorControl.
#pragma once
#include <cstdint>

#include "job_monitor/job_monitor_library.h"
#include "job_monitor/job_monitor_records.h"

struct FakeMonitorState {
  // Answers, set by the test.
  TvnHandle initializeResult;
  std::int32_t setDataResult;
  char clientId[200];
  char jobId[200];

  // The calls in order, "Name(argument) " each.
  char calls[1024];
  // The records as handed over, and whether each one's address field named
  // the record right behind it.
  unsigned char header[sizeof(TvnDataHeader)];
  unsigned char destination[sizeof(TvnDataDestination)];
  bool destinationBehindHeader;
  unsigned char olderHeader[sizeof(TvnDataHeaderV1)];
  unsigned char olderDestination[sizeof(TvnDataDestinationV1)];
  bool olderDestinationBehindHeader;
};

using FakeMonitorControlProc = FakeMonitorState* (*)();

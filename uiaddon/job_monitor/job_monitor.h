// The job monitor bridge: hands a printed job to the Trovan job monitor.
// The document event hook, at the first page of a job with the monitor on:
//   MonitorBlock* block = AllocMonitorBlock();
//   TvnHandle monitor = 0;
//   if (block) OpenMonitorJob(monitor, docSettings.jobClientId, block->destination.jobId);
//   ... if (monitor) set block->destination's faxFlag, optionFlag, binName,
//       numberSummary and nameSummary ...
//   if (monitor) { if (ok) SubmitMonitorJob(monitor, block, port, printer, document);
//                  CloseMonitorJob(monitor); }
//   FreeMonitorBlock(block);
// Every failure leaves the job without a monitor, silently.
#pragma once

#include "job_monitor/job_monitor_library.h"
#include "job_monitor/job_monitor_records.h"

// The monitor block, zero-filled, from shareable memory; null when it cannot
// be had.
MonitorBlock* AllocMonitorBlock();
void FreeMonitorBlock(MonitorBlock* block);

// Loads the monitor library and opens a monitor job. On success the handle is
// set, clientId holds the client identifier, "." and the job identifier, and
// jobId the job identifier alone. On any failure the handle is 0, clientId is
// empty and nothing stays loaded.
void OpenMonitorJob(TvnHandle& handle, char (&clientId)[101], char (&jobId)[64]);

// Completes the block with the names captured at the start of the document
// (8-bit, zero-terminated), the current user and time, hands it to the
// monitor and starts the monitor when it accepts it.
void SubmitMonitorJob(TvnHandle handle, MonitorBlock* block, const char* portName, const char* printerName,
                      const char* documentName);

// Ends the monitor job and releases the library.
void CloseMonitorJob(TvnHandle handle);

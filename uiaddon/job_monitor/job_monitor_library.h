// The Trovan job monitor's API library: found through the registry, loaded
// for one job and released again, its entry points kept in a table.
#pragma once
#include <cstdint>

#include "job_monitor/job_monitor_records.h"

// A monitor job as the library hands it out; 0 means none.
using TvnHandle = std::intptr_t;

// The entry points the bridge calls.
using TvnInitializeTrovanProc = TvnHandle (*)(std::int32_t reserved);
using TvnUnInitializeTrovanProc = std::int32_t (*)(TvnHandle handle);
using TvnCreateIdProc = std::int32_t (*)(TvnHandle handle, char* text);
using TvnExecTrovanProc = std::int32_t (*)(TvnHandle handle);
using TvnSetTvnDataProc = std::int32_t (*)(TvnHandle handle, TvnDataHeaderV1* record);
using TvnSetTvnDataExProc = std::int32_t (*)(TvnHandle handle, TvnDataHeader* record);

// The API table, in the order the library's entry points are looked up.
enum class TvnEntry {
  SetGroupStyle,
  CreateJobId,
  SetJobId,
  UnInitializeTrovan,
  InitializeTrovan,
  SetDestinationCount,
  SetPortName,
  SetFriendlyName,
  SetParamStyle,
  CreateClientId,
  ExecTrovan,
  ExecTrovanPreferences,
  SetJobDestinations,
  SetTvnData,
  ExecTrovanWithStatus,
  ExecTrovanPreferencesWithStatus,
  SetTvnDataEx,
  Count
};

// The registry key of the monitor (under HKEY_LOCAL_MACHINE): its default
// value is the monitor program's path, value "TvnApi" the API library's.
inline constexpr char16_t TrovanRegistryKey[] = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Tesk\\Brightloom\\Client\\Trovan";
inline constexpr char16_t TrovanApiValue[] = u"TvnApi";

// Finds, loads and checks the library, counts the use and opens a monitor job
// with TvnInitializeTrovan(0). Returns its handle; 0 (nothing loaded, use
// count unchanged) on any failure.
TvnHandle LoadMonitorLibrary();
// Unloads the library and counts the use off; the table is cleared when no
// use is left.
void ReleaseMonitorLibrary();

// The entry point of the table, null when the library lacks it or none is loaded.
void* MonitorEntry(TvnEntry entry);
// True when the loaded library has the extended form TvnSetTvnDataEx.
bool MonitorHasExtendedForm();
// Loads not yet released.
int MonitorUseCount();

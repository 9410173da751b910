/*
 * Finds the monitor through the registry, loads its API library and resolves the entry points into
 * one static record, `library`, which the functions here share. LoadMonitorLibrary goes step by
 * step, from registry and program file to library, entry points and TvnInitializeTrovan, and the
 * first step that fails ends it with handle 0. MonitorEntry and MonitorHasExtendedForm then read
 * the table. A caller that got a nonzero handle owes one ReleaseMonitorLibrary call and must be
 * done with the entry points before it.
 */
#include "job_monitor/job_monitor_library.h"

#include <cstring>
#include <optional>
#include <string>

#include "plat/system.h"
#include "plat/text.h"

namespace {

struct EntryName {
  const char* name;
  bool required;
};

constexpr int EntryCount = static_cast<int>(TvnEntry::Count);

// Row i belongs to the TvnEntry of value i, so the enum and these rows must change together. False
// marks an entry point the library may lack: its slot stays null and loading goes on.
constexpr EntryName entryNames[EntryCount] = {
    {"TvnSetGroupStyle", true},
    {"TvnCreateJobId", true},
    {"TvnSetJobId", true},
    {"TvnUnInitializeTrovan", true},
    {"TvnInitializeTrovan", true},
    {"TvnSetDestinationCount", true},
    {"TvnSetPortName", true},
    {"TvnSetFriendlyName", true},
    {"TvnSetParamStyle", true},
    {"TvnCreateClientId", true},
    {"TvnExecTrovan", true},
    {"TvnExecTrovanPreferences", true},
    {"TvnSetJobDestinations", true},
    {"TvnSetTvnData", true},
    {"TvnExecTrovanWithStatus", false},
    {"TvnExecTrovanPreferencesWithStatus", false},
    {"TvnSetTvnDataEx", false},
};

struct MonitorLibrary {
  void* entries[EntryCount];
  int useCount;
  bool hasExtendedForm;
  plat::Library module;
  char programPath[260];
  char apiPath[128];
};

MonitorLibrary library;

// The loader's progress texts go here and nowhere else: nothing is logged.
void TraceMonitorLoad(const char*) {}

// Leaves the use count and the two paths as they are.
void ClearTable() {
  std::memset(library.entries, 0, sizeof library.entries);
  library.hasExtendedForm = false;
  library.module = nullptr;
}

// A registry text as 8-bit text in a field; false when it is missing, empty
// or does not fit with its terminator.
bool ReadRegistryField(const char16_t* valueName, char* field, int fieldBytes) {
  std::optional<std::u16string> value = plat::ReadRegistryString(TrovanRegistryKey, valueName);
  if (!value || value->empty()) return false;
  std::string text = plat::WideToAnsi(*value);
  // An equal length is refused too, as the terminator needs a byte: the 128 bytes of apiPath take
  // at most 127 characters.
  if (static_cast<int>(text.size()) >= fieldBytes) return false;
  std::memset(field, 0, fieldBytes);
  std::memcpy(field, text.data(), text.size());
  return true;
}

bool FindInstallation() {
  return ReadRegistryField(u"", library.programPath, sizeof library.programPath) &&
         plat::FileExists(plat::AnsiToWide(library.programPath)) &&
         ReadRegistryField(TrovanApiValue, library.apiPath, sizeof library.apiPath);
}

bool LoadEntries() {
  library.module = plat::LoadLibrary(plat::AnsiToWide(library.apiPath));
  if (!library.module) return false;
  for (int i = 0; i < EntryCount; ++i) {
    library.entries[i] = plat::GetProcAddress(library.module, entryNames[i].name);
    if (entryNames[i].required && !library.entries[i]) {
      // One missing required name undoes the whole load, so a library that stays loaded has its
      // required slots filled.
      plat::FreeLibrary(library.module);
      ClearTable();
      return false;
    }
  }
  library.hasExtendedForm = MonitorEntry(TvnEntry::SetTvnDataEx) != nullptr;
  return true;
}

}  // namespace

TvnHandle LoadMonitorLibrary() {
  TraceMonitorLoad("\nTvnLoad Entered InitializeTrovan() ");
  // Our platform is always of the NT family: there is no other to refuse.
  TraceMonitorLoad("\nTvnLoad Correct OS Version ");
  if (!FindInstallation()) return 0;
  TraceMonitorLoad("\nTvnLoad Trovan Correctly Installed ");
  if (!LoadEntries()) return 0;
  TraceMonitorLoad("\nTvnLoad Loaded TvnApi Properly ");

  // Counted before the call because ReleaseMonitorLibrary counts one off again when initialize
  // returns 0.
  ++library.useCount;
  auto initialize = reinterpret_cast<TvnInitializeTrovanProc>(MonitorEntry(TvnEntry::InitializeTrovan));
  TvnHandle handle = initialize(0);
  if (handle == 0) ReleaseMonitorLibrary();
  TraceMonitorLoad("\nTvnLoad Leaving InitializeTrovan() ");
  return handle;
}

void ReleaseMonitorLibrary() {
  plat::FreeLibrary(library.module);
  // At 0 the table is cleared, since its pointers lead into the library just freed.
  if (--library.useCount <= 0) {
    library.useCount = 0;
    ClearTable();
  }
}

void* MonitorEntry(TvnEntry entry) { return library.entries[static_cast<int>(entry)]; }

bool MonitorHasExtendedForm() { return library.hasExtendedForm; }

int MonitorUseCount() { return library.useCount; }

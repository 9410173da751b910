// Device-context and printer handles, each mapped to the driver behind it.
#include "print_handles.h"

#include <map>
#include <mutex>

namespace plat {
namespace {

// One mutex guards the counter and both maps. The maps hold plain pointers and never delete a
// driver.
struct HandleTable {
  std::mutex mutex;
  std::uintptr_t lastHandle = 0;
  std::map<std::uintptr_t, PrinterDriver*> deviceContexts;
  std::map<std::uintptr_t, PrinterDriver*> printers;
};

HandleTable& Handles() {
  static HandleTable instance;
  return instance;
}

// The pointer to member picks the map, so that device contexts and printers share this code and
// its locking.
std::uintptr_t RegisterIn(std::map<std::uintptr_t, PrinterDriver*> HandleTable::*map, PrinterDriver* driver) {
  HandleTable& t = Handles();
  std::lock_guard lock(t.mutex);
  // Counting up first makes 1 the first handle, so 0 is not handed out. Both maps draw on the same
  // counter: a device context given 1 and then a printer given 2 cannot be mistaken for each
  // other.
  const std::uintptr_t handle = ++t.lastHandle;
  (t.*map)[handle] = driver;
  return handle;
}

// A handle that is not in the map is ignored.
void ReleaseIn(std::map<std::uintptr_t, PrinterDriver*> HandleTable::*map, std::uintptr_t handle) {
  HandleTable& t = Handles();
  std::lock_guard lock(t.mutex);
  (t.*map).erase(handle);
}

// The lock covers the lookup only, so the driver must outlive the caller's use of the pointer.
PrinterDriver* FindDriver(std::map<std::uintptr_t, PrinterDriver*> HandleTable::*map, std::uintptr_t handle) {
  HandleTable& t = Handles();
  std::lock_guard lock(t.mutex);
  auto it = (t.*map).find(handle);
  return it == (t.*map).end() ? nullptr : it->second;
}

}  // namespace

Hdc RegisterDeviceContext(PrinterDriver* driver) {
  return reinterpret_cast<Hdc>(RegisterIn(&HandleTable::deviceContexts, driver));
}
void ReleaseDeviceContext(Hdc dc) { ReleaseIn(&HandleTable::deviceContexts, reinterpret_cast<std::uintptr_t>(dc)); }

Hprinter RegisterPrinter(PrinterDriver* driver) {
  return reinterpret_cast<Hprinter>(RegisterIn(&HandleTable::printers, driver));
}
void ReleasePrinter(Hprinter printer) { ReleaseIn(&HandleTable::printers, reinterpret_cast<std::uintptr_t>(printer)); }

PrinterDriver* gdi::DriverOf(Hdc dc) {
  return FindDriver(&HandleTable::deviceContexts, reinterpret_cast<std::uintptr_t>(dc));
}
PrinterDriver* gdi::DriverOf(Hprinter printer) {
  return FindDriver(&HandleTable::printers, reinterpret_cast<std::uintptr_t>(printer));
}

int ExtEscape(Hdc dc, int code, int inSize, const void* in, int outSize, void* out) {
  PrinterDriver* driver = gdi::DriverOf(dc);
  // The driver runs with the mutex already released, so it can register or release handles itself
  // without deadlock. An unknown handle gives -1.
  return driver ? driver->escape(code, inSize, in, outSize, out) : -1;
}

int AbortDoc(Hdc dc) {
  PrinterDriver* driver = gdi::DriverOf(dc);
  return driver ? driver->abortDoc() : -1;
}

}  // namespace plat

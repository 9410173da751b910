// The drivers behind device-context and printer handles.
#pragma once
#include "plat/gdi.h"

namespace plat::gdi {

// Null for a handle that is unknown or released.
PrinterDriver* DriverOf(Hdc dc);
PrinterDriver* DriverOf(Hprinter printer);

}  // namespace plat::gdi

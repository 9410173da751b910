// The loader's calls into the library: process attach when the library is
// loaded, process detach when it is unloaded, with the module instance.
#include "frame/addon_entry.h"
#include "plat/system.h"

namespace {
plat::Instance ThisModule() { return plat::ModuleOf(reinterpret_cast<const void*>(&ThisModule)); }

__attribute__((constructor)) void OnLibraryLoad() { DllInitialize(ThisModule(), ProcessAttach, nullptr); }
__attribute__((destructor)) void OnLibraryUnload() { DllInitialize(ThisModule(), ProcessDetach, nullptr); }
}  // namespace

// Modules: an instance is the load address of a library or of the program.
#include <dlfcn.h>
#include <link.h>
#include <limits.h>
#include <stdlib.h>

#include "plat/system.h"
#include "plat/text.h"

namespace plat {
namespace {

std::string CanonicalPath(const char* path) {
  char resolved[PATH_MAX];
  if (!path || !*path || !realpath(path, resolved)) return {};
  return resolved;
}

// The lowest loaded address of the first object the loader lists, which is
// always the program.
int FindProgramStart(dl_phdr_info* info, size_t, void* result) {
  ElfW(Addr) lowest = ~ElfW(Addr){0};
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    if (header.p_type == PT_LOAD && header.p_vaddr < lowest) lowest = header.p_vaddr;
  }
  *static_cast<const void**>(result) = reinterpret_cast<const void*>(info->dlpi_addr + lowest);
  return 1;
}

}  // namespace

Instance ModuleOf(const void* address) {
  Dl_info info{};
  if (!address || dladdr(address, &info) == 0) return nullptr;
  return info.dli_fbase;
}

Instance ProgramInstance() {
  static const Instance program = [] {
    const void* start = nullptr;
    dl_iterate_phdr(FindProgramStart, &start);
    return ModuleOf(start);
  }();
  return program;
}

std::u16string GetModuleFileName(Instance instance) {
  // The loader names the program by how it was started, so ask the kernel,
  // once: the answer holds for the process's life.
  if (!instance || instance == ProgramInstance()) {
    static const std::u16string program = FromUtf8(CanonicalPath("/proc/self/exe"));
    return program;
  }
  Dl_info info{};
  if (dladdr(instance, &info) == 0 || info.dli_fbase != instance) return {};
  return FromUtf8(CanonicalPath(info.dli_fname));
}

}  // namespace plat

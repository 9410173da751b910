// Libraries: dlopen with every symbol bound at load and kept to the library,
// and the handle that frees one when it goes.
#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include "plat/system.h"
#include "plat/text.h"

namespace plat {

// A name without a folder is looked for in the program's own folder first,
// as the original platform does, then where the loader looks.
Library LoadLibrary(std::u16string_view path) {
  const std::string name = ToUtf8(path);
  if (!name.empty() && name.find('/') == std::string::npos) {
    const std::string program = ToUtf8(GetModuleFileName(nullptr));
    const std::string beside = program.substr(0, program.rfind('/') + 1) + name;
    if (access(beside.c_str(), F_OK) == 0) {
      if (Library library = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL)) return library;
    }
  }
  return dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(Library library, const char* name) {
  return library && name ? dlsym(library, name) : nullptr;
}

void FreeLibrary(Library library) {
  if (library) dlclose(library);
}

LibraryHandle& LibraryHandle::operator=(LibraryHandle&& other) noexcept {
  if (this != &other) {
    reset();
    library_ = other.library_;
    other.library_ = nullptr;
  }
  return *this;
}

void LibraryHandle::reset() {
  FreeLibrary(library_);
  library_ = nullptr;
}

}  // namespace plat

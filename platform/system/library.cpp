// Libraries: dlopen with every symbol bound at load and kept to the library,
// and the handle that frees one when it goes.
#include <dlfcn.h>
#include <unistd.h>

#include <string>

#include "plat/system.h"
#include "plat/text.h"

namespace plat {

namespace {
// The folder of the module at the address, with its last slash.
std::string FolderOf(Instance module) {
  const std::string path = ToUtf8(GetModuleFileName(module));
  return path.substr(0, path.rfind('/') + 1);
}

// The library in the folder, where it is there.
Library LoadFrom(const std::string& folder, const std::string& name) {
  const std::string path = folder + name;
  return access(path.c_str(), F_OK) == 0 ? dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
}
}  // namespace

// A name without a folder is looked for in the program's own folder first,
// as the original platform does, then in this library's own folder, as the
// original looks in its system folder, then where the loader looks.
Library LoadLibrary(std::u16string_view path) {
  const std::string name = ToUtf8(path);
  if (!name.empty() && name.find('/') == std::string::npos) {
    if (Library library = LoadFrom(FolderOf(nullptr), name)) return library;
    if (Library library = LoadFrom(FolderOf(ModuleOf(reinterpret_cast<const void*>(&LoadLibrary))), name)) {
      return library;
    }
  }
  return dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(Library library, const char* name) { return library && name ? dlsym(library, name) : nullptr; }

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

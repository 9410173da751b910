// Libraries: dlopen with every symbol bound at load and kept to the library.
#include <dlfcn.h>

#include "plat/system.h"
#include "plat/text.h"

namespace plat {

Library LoadLibrary(std::u16string_view path) {
  return dlopen(ToUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(Library library, const char* name) {
  return library && name ? dlsym(library, name) : nullptr;
}

void FreeLibrary(Library library) {
  if (library) dlclose(library);
}

}  // namespace plat

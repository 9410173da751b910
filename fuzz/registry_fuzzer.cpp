// The input is the registry file, read for a string and a number value.
#include <cstdint>

#include "fuzz_support.h"
#include "plat/system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteInput(ScratchPath("registry.reg"), data, size);
  plat::ReadRegistryString(u"HKEY_LOCAL_MACHINE\\Software\\Leverant\\Fax", u"Mapp");
  plat::ReadRegistryString(u"HKEY_LOCAL_MACHINE\\Software\\Leverant\\Fax\\", u"");
  plat::ReadRegistryDword(u"HKEY_LOCAL_MACHINE\\Software\\Leverant\\Fax", u"Antal");
  return 0;
}

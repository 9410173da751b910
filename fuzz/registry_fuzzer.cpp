// The input is the registry file, read for string values (a number value
// stored under the name reads as no string).
#include <cstdint>

#include "fuzz_support.h"
#include "plat/system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteInput(ScratchPath("registry.reg"), data, size);
  plat::ReadRegistryString(u"HKEY_LOCAL_MACHINE\\Software\\Leverant\\Fax", u"Mapp");
  plat::ReadRegistryString(u"HKEY_LOCAL_MACHINE\\Software\\Leverant\\Fax\\", u"");
  plat::ReadRegistryString(u"HKEY_LOCAL_MACHINE\\Software\\Leverant\\Fax", u"Antal");
  return 0;
}

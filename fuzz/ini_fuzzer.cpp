// The input is a settings file: read as WIN.INI through the profile calls
// and as TFD.INI, which names the current phonebook.
#include <cstdint>

#include "frame/addon_entry.h"
#include "frame/module_instance.h"
#include "fuzz_support.h"
#include "plat/system.h"
#include "plat/window.h"
#include "store/current_phonebook.h"

namespace {
plat::LResult QuietProc(plat::Wnd, unsigned, plat::WParam, plat::LParam) { return 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = [] {
    ScratchDirectory();
    DllInitialize(plat::ModuleOf(reinterpret_cast<const void*>(&QuietProc)), ProcessAttach, nullptr);
    return true;
  }();
  static_cast<void>(loaded);
  UseQuietUser();
  WriteInput(ScratchPath("WIN.INI"), data, size);
  plat::GetProfileInt(u"Mail", u"MAPIX", 0);
  plat::GetProfileInt(u"Fax", u"Sidor", 46);
  WriteInput(ScratchPath("TFD.INI"), data, size);
  InitCurrentPhonebook(plat::NoWnd);
  return 0;
}

// The input is a user script; a script that does not parse is refused with
// an error naming its line, anything else is a finding.
#include <cstdint>
#include <string_view>

#include "plat/agent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    plat::ScriptUser::fromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.script");
  } catch (const plat::UserError&) {
  }
  return 0;
}

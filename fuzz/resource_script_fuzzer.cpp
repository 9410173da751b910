// The input is a resource script, compiled to C++ as plovrc does; the
// scratch folder holds one small bitmap for the BITMAP lines to name.
#include <cstdint>
#include <fstream>
#include <string_view>

#include "code_writer.h"
#include "fuzz_support.h"
#include "parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    std::filesystem::path scratch = ScratchDirectory();
    std::filesystem::create_directory(scratch / "sub");
    std::ofstream(scratch / "a.bmp", std::ios::binary) << "BM";
    return scratch;
  }();
  try {
    const plovrc::Script script = plovrc::Parse(std::string_view(reinterpret_cast<const char*>(data), size), folder);
    plovrc::WriteCpp(script, "fuzz_resources", "fuzz.rc");
  } catch (const plovrc::CompileError&) {
  }
  return 0;
}

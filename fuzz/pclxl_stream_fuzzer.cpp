// The input is a document the host is asked to print as PCL XL: the stream
// is found and walked; what is found must lie inside the input.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "render/pclxl_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool starts = StartsWithPclXlStream(bytes);
  const std::optional<PclXlStream> stream = FindPclXlStream(bytes);
  if (!stream) return 0;
  if (!starts || stream->begin >= stream->end || stream->end > size || stream->pages < 0 ||
      !StartsWithPclXlHeader(bytes.substr(stream->begin))) {
    std::abort();
  }
  return 0;
}

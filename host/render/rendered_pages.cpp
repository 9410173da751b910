/*
 * Refuses changed bytes before it looks at the stream, since offsets walked over bytes that have
 * changed prove nothing. The bytes are moved only after the last check, and copies stays 1.
 */
#include "render/rendered_pages.h"

std::optional<RenderedPages> PagesOf(DocumentBytes bytes, const std::optional<PclXlStream>& stream, const char* source,
                                     std::string& error) {
  if (bytes.changed()) {
    error = std::string(source) + ": filen ändrades medan den lästes";
    return std::nullopt;
  }
  if (!stream) {
    error = std::string(source) + " är ingen hel PCL XL-ström";
    return std::nullopt;
  }
  if (stream->pages == 0) {
    error = std::string(source) + " har inga sidor";
    return std::nullopt;
  }
  return RenderedPages{std::move(bytes), stream->begin, stream->end, stream->pages};
}

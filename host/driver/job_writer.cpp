/*
 * Gives the add-on a write entry whose bytes end up in a string: the constructor hooks up Append,
 * which casts the writer pointer back to its Record to reach the stream.
 */
#include "driver/job_writer.h"

#include <cstddef>

#include "plat/text.h"

JobWriter::JobWriter(std::string& stream, std::u16string_view documentName) {
  // Append's cast holds only with writer at offset 0.
  static_assert(offsetof(Record, writer) == 0);
  record_.writer.write = &Append;
  record_.stream = &stream;
  plat::WideToAnsiField(documentName, record_.writer.documentName, sizeof record_.writer.documentName);
}

// 1 when the bytes were appended, 0 for a negative count or missing bytes.
std::int32_t JobWriter::Append(HostWriter* writer, std::int32_t, const void* bytes, std::int32_t count) {
  if (!writer || count < 0 || (count > 0 && !bytes)) return 0;
  auto* record = reinterpret_cast<Record*>(writer);
  record->stream->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
  return 1;
}

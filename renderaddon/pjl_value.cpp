/*
 * Filters and writes the text of the PJL stream, with BreaksStructure as the one rule that both
 * cleaning functions apply.
 */
#include "pjl_value.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "host_records.h"

bool BreaksStructure(char byte, PjlValue kind) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and would be
  // dropped as control bytes.
  if (static_cast<unsigned char>(byte) < 0x20 || byte == '"') return true;
  return kind == PjlValue::Bare && (byte == '\'' || byte == '{' || byte == '}');
}

int LeaveOutBreakers(char* text, int length, PjlValue kind) {
  // When nothing is left out, the terminator lands on text[length], so the buffer needs length + 1
  // bytes.
  char* end = std::remove_if(text, text + length, [kind](char c) { return BreaksStructure(c, kind); });
  *end = 0;
  return static_cast<int>(end - text);
}

std::string_view FieldText(const char* field, std::size_t width) {
  const void* terminator = std::memchr(field, 0, width);
  return {field, terminator ? static_cast<std::size_t>(static_cast<const char*>(terminator) - field) : width};
}

void WritePiece(HostWriter* writer, std::string_view bytes) {
  // A failed write is not retried: the host reports its own output errors.
  writer->write(writer, 1, bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

void WriteValue(HostWriter* writer, std::string_view value, PjlValue kind) {
  std::string clean(value);
  std::erase_if(clean, [kind](char c) { return BreaksStructure(c, kind); });
  WritePiece(writer, clean);
}

// The HostWriter the render add-on writes through: its write entry appends
// to the job's stream in call order (the header, then the trailer).
#pragma once
#include <string>

#include "host_records.h"

class JobWriter {
 public:
  // documentName: UTF-16, stored as 8-bit text in the writer's field.
  JobWriter(std::string& stream, std::u16string_view documentName);
  HostWriter* writer() { return &record_.writer; }
  // Where the writes go from now on.
  void appendTo(std::string& stream) { record_.stream = &stream; }

 private:
  // The writer first, so that the write entry finds the stream from its address.
  struct Record {
    HostWriter writer;
    std::string* stream;
  };
  static std::int32_t Append(HostWriter* writer, std::int32_t one, const void* bytes, std::int32_t count);

  Record record_{};
};

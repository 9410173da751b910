#include "records/candidate_records.h"

#include <algorithm>
#include <cstring>

CandidateRecords::CandidateRecords(const std::vector<ShortRecord>& records) {
  reserve(records.size(), records.size() * (2 * RecordTextChars + 3));
  for (const ShortRecord& record : records)
    add({record.name, strnlen(record.name, RecordTextChars)},
        {record.faxNumber, strnlen(record.faxNumber, RecordTextChars)});
}

void CandidateRecords::reserve(std::size_t count, std::size_t textBytes) {
  entries_.reserve(count);
  text_.reserve(textBytes);
}

void CandidateRecords::add(std::string_view name, std::string_view number) {
  name = name.substr(0, RecordTextChars);
  number = number.substr(0, RecordTextChars);
  Entry& entry = entries_.emplace_back();
  entry.offset = text_.size();
  entry.nameLength = name.size();
  entry.numberLength = number.size();
  // Made up here and appended in one piece: both parts are short.
  char text[2 * RecordTextChars + 3];
  char* end = std::copy(name.begin(), name.end(), text);
  *end++ = ' ';
  *end++ = '<';
  end = std::copy(number.begin(), number.end(), end);
  *end++ = '>';
  entry.ascii = std::all_of(text, end, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  text_.insert(text_.end(), text, end);
}

ShortRecord CandidateRecords::operator[](std::size_t i) const {
  ShortRecord record{};
  name(i).copy(record.name, RecordTextChars);
  number(i).copy(record.faxNumber, RecordTextChars);
  return record;
}

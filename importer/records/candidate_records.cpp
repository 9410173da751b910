#include "records/candidate_records.h"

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
  Entry& entry = entries_.emplace_back();
  entry.offset = text_.size();
  entry.nameLength = name.size();
  entry.numberLength = number.size();
  text_.insert(text_.end(), name.begin(), name.end());
  text_.insert(text_.end(), {' ', '<'});
  text_.insert(text_.end(), number.begin(), number.end());
  text_.push_back('>');
}

ShortRecord CandidateRecords::operator[](std::size_t i) const {
  ShortRecord record{};
  name(i).copy(record.name, RecordTextChars);
  number(i).copy(record.faxNumber, RecordTextChars);
  return record;
}

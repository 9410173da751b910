#include "records/candidate_records.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "plat/text.h"

// asciiAsLatin1_ is computed from latin1Bytes_, so that member must stay declared first.
CandidateRecords::CandidateRecords()
    : latin1Bytes_(plat::AnsiBytesAsLatin1()),
      asciiAsLatin1_(std::all_of(latin1Bytes_.begin(), latin1Bytes_.begin() + 0x80, [](bool same) { return same; })) {}

CandidateRecords::CandidateRecords(const std::vector<ShortRecord>& records) : CandidateRecords() {
  // The 3 covers the " <" and ">" around the number.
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
  // Made up here and appended in one piece: both parts are short. Zeros
  // after it fill the last word of the ASCII test.
  char text[8 * ((2 * RecordTextChars + 3 + 7) / 8)] = {};
  char* end = std::copy(name.begin(), name.end(), text);
  *end++ = ' ';
  *end++ = '<';
  end = std::copy(number.begin(), number.end(), end);
  *end++ = '>';
  std::uint64_t any = 0;
  for (const char* word = text; word < end; word += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, word, 8);
    any |= eight;
  }
  Entry entry;
  entry.offset = text_.size();
  entry.nameLength = name.size();
  entry.numberLength = number.size();
  entry.latin1 = ((any & 0x8080808080808080u) == 0 && asciiAsLatin1_) ||
                 std::all_of(text, end, [&](char c) { return latin1Bytes_[static_cast<unsigned char>(c)]; });
  entries_.push_back(entry);
  text_.insert(text_.end(), text, end);
}

ShortRecord CandidateRecords::operator[](std::size_t i) const {
  ShortRecord record{};
  name(i).copy(record.name, RecordTextChars);
  number(i).copy(record.faxNumber, RecordTextChars);
  return record;
}

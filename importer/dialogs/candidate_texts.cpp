#include "dialogs/candidate_texts.h"

#include "dialogs/display_text.h"
#include "plat/text.h"

CandidateTexts::CandidateTexts(std::span<const ShortRecord> records, std::size_t count)
    : records_(records), count_(static_cast<int>(count)) {}

void CandidateTexts::appendText(int item, std::u16string& out) const {
  const ShortRecord& record = records_[static_cast<std::size_t>(item)];
  FormatDisplayText(record.name, record.faxNumber, text_);
  plat::AppendAnsiToWide(text_, out);
}

bool CandidateTexts::appendLatin1Text(int item, std::string& out) const {
  const ShortRecord& record = records_[static_cast<std::size_t>(item)];
  FormatDisplayText(record.name, record.faxNumber, text_);
  return plat::AppendAnsiToLatin1(text_, out);
}

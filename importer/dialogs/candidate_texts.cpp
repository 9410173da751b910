#include "dialogs/candidate_texts.h"

#include "plat/text.h"

CandidateTexts::CandidateTexts(const CandidateRecords& records, std::size_t count)
    : records_(records), count_(static_cast<int>(count)) {}

void CandidateTexts::appendText(int item, std::u16string& out) const {
  plat::AppendAnsiToWide(records_.displayText(static_cast<std::size_t>(item)), out);
}

bool CandidateTexts::appendLatin1Text(int item, std::string& out) const {
  return plat::AppendAnsiToLatin1(records_.displayText(static_cast<std::size_t>(item)), out);
}

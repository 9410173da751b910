/*
 * Supplies CSV display texts to the list box by index, either widened to UTF-16 or as Latin-1
 * views.
 */
#include "dialogs/candidate_texts.h"

#include "plat/text.h"

CandidateTexts::CandidateTexts(const CandidateRecords& records, std::size_t count)
    : records_(records), count_(static_cast<int>(count)) {}

void CandidateTexts::appendText(int item, std::u16string& out) const {
  plat::AppendAnsiToWide(records_.displayText(static_cast<std::size_t>(item)), out);
}

std::optional<std::string_view> CandidateTexts::latin1Text(int item, std::string& scratch) const {
  const auto i = static_cast<std::size_t>(item);
  // A record marked as Latin-1 is handed out as a view of its stored text, with no copy; for
  // others AnsiAsLatin1 decides, using the caller's scratch string.
  if (records_.latin1(i)) return records_.displayText(i);
  return plat::AnsiAsLatin1(records_.displayText(i), scratch);
}

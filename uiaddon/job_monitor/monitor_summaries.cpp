/*
 * Fills fixed, caller-owned buffers with short ANSI texts about a job. Both recipient summaries
 * put the first recipient's text in a zeroed buffer through PutSummary and, for several
 * recipients, lay a suffix over its end, moved left as far as needed to stay within 31 characters.
 * The bin name is a plain table lookup.
 */
#include "job_monitor/monitor_summaries.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "fax_address.h"
#include "plat/text.h"

namespace {

constexpr std::size_t SummaryChars = 31;
constexpr char More[] = " ...";
constexpr std::size_t MoreChars = sizeof More - 1;

// A fixed 31-byte field of a recipient as a terminated text.
std::string_view FieldText(const char (&field)[FaxTextField]) {
  return std::string_view(field, strnlen(field, FaxTextField));
}

// Clears the whole buffer first, so the copied text is terminated and callers can find its end
// with strlen; longer text is cut at 31.
void PutSummary(std::string_view text, char (&summary)[32]) {
  std::memset(summary, 0, sizeof summary);
  std::memcpy(summary, text.data(), std::min(text.size(), SummaryChars));
}

}  // namespace

void BuildNumberSummary(const RecipientList& recipients, char (&summary)[32]) {
  char number[FaxTextField + 1] = {};
  // The field may fill its 31 bytes with no terminator; the extra zero byte ends it for
  // DecodeFaxNum.
  std::memcpy(number, recipients.entries[0].faxNumber, FaxTextField);
  char decoded[FaxTextField + 1] = {};
  DecodeFaxNum(number, decoded);
  PutSummary(decoded, summary);
  if (recipients.count <= 1) return;
  // A number too long for the mark gives up its last characters to it.
  const std::size_t at = std::min(std::strlen(summary), SummaryChars - MoreChars);
  std::memcpy(summary + at, More, MoreChars + 1);
}

void BuildNameSummary(const RecipientList& recipients, char (&summary)[32]) {
  std::string_view name = FieldText(recipients.entries[0].name);
  std::string standIn;
  if (name.empty()) {
    standIn = plat::WideToAnsi(recipients.count > 1 ? u"1:a OkäntNamn" : u"OkäntNamn");
    name = standIn;
  }
  PutSummary(name, summary);
  if (recipients.count <= 1) return;
  char others[SummaryChars + 1];
  const int written = std::snprintf(others, sizeof others, " and %d others", recipients.count - 1);
  const std::size_t othersChars = std::min(static_cast<std::size_t>(written), SummaryChars);
  // With three recipients the suffix is " and 2 others", 13 characters, so a name longer than 18
  // is overwritten from position 18.
  const std::size_t at = std::min(std::strlen(summary), SummaryChars - othersChars);
  std::memcpy(summary + at, others, othersChars + 1);
}

void BuildOutputBinName(std::int32_t outputBin, char (&name)[80]) {
  static const char16_t* const binNames[] = {u"Mittenutmatningsfack", u"Sidoutmatningsfack", u"Övre utm.fack i efterb.",
                                             u"Nedre utm.fack i efterb."};
  // Keeps the index inside the table, negative values included.
  const bool known = outputBin >= 0 && outputBin < 4;
  plat::WideToAnsiField(known ? binNames[outputBin] : u"", name, sizeof name);
}

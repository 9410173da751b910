/*
 * Writes the fax commands of a job piece by piece, the recipients' address lines first and then
 * the settings they share, with stored numbers turned into keywords on the way.
 */
#include "fax_commands.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>

#include "fax_number_param.h"
#include "fax_records.h"
#include "pjl_constants.h"
#include "pjl_value.h"

namespace {

// The keyword of a stored index; none for an index the table does not hold.
std::string_view Keyword(std::span<const std::string_view> keywords, std::int32_t index) {
  // Index 2 of ResString gives "SUPERFINE". The sign is tested before the cast, which would turn a
  // negative index into a huge one.
  return index >= 0 && static_cast<std::size_t>(index) < keywords.size() ? keywords[index] : "";
}

}  // namespace

void WriteFaxCommands(HostWriter* writer, const FaxDocSettings& settings, const FaxSendSettings& sending) {
  // By value (+): a packed field may lie unaligned.
  const int count = std::min(+sending.recipients.count, MaxRecipients);
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) {
    char line[FaxAddressLineSize];
    // The line comes back with its own LF, so no PJL_CommandEnd follows it.
    DoFaxNumParam(&sending.recipients.entries[i], line);
    WritePiece(writer, PJL_FaxNumber);
    WritePiece(writer, line);
  }
  WritePiece(writer, PJL_FaxRes);
  WritePiece(writer, Keyword(ResString, settings.resolution));
  WritePiece(writer, PJL_CommandEnd);
  WritePiece(writer, PJL_TxReport);
  WritePiece(writer, Keyword(RptString, settings.report));
  WritePiece(writer, PJL_CommandEnd);
  WritePiece(writer, PJL_TxHeader);
  WritePiece(writer, settings.header == 1 ? "ON\n" : "OFF\n");
  if (sending.delayedSend == 1) {
    char time[32];
    // Hour 8 and minute 5 give "08:05\n" and length 6, the terminator not counted.
    const int length = std::snprintf(time, sizeof time, "%02d:%02d\n", sending.sendHour, sending.sendMinute);
    WritePiece(writer, PJL_DelaySend);
    WritePiece(writer, {time, static_cast<std::size_t>(length)});
  }
}

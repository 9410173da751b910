/*
 * Writes the name, key and hold lines of a held job, with the values all going through
 * WriteQuotedLine and its cleaning.
 */
#include "hold_commands.h"

#include "fax_records.h"
#include "host_records.h"
#include "job_name.h"
#include "pjl_constants.h"
#include "pjl_value.h"

namespace {

// The command must end with the opening quote, as PJL_PrintUserID does; PJL_TimeEnd closes it and
// ends the line.
void WriteQuotedLine(HostWriter* writer, std::string_view command, std::string_view value) {
  WritePiece(writer, command);
  WriteValue(writer, value, PjlValue::Quoted);
  WritePiece(writer, PJL_TimeEnd);
}

void WriteUserAndJobName(HostWriter* writer, const FaxDocSettings& settings) {
  WriteQuotedLine(writer, PJL_PrintUserID, FieldText(settings.userId, sizeof settings.userId));
  WriteQuotedLine(writer, PJL_PrintDocName, JobName(settings, *writer));
}

}  // namespace

void WriteSecurePrint(HostWriter* writer, const FaxDocSettings& settings) {
  WriteUserAndJobName(writer, settings);
  // The width bounds the read when the key fills its field without a terminator.
  WriteQuotedLine(writer, PJL_PrintPassword, FieldText(settings.holdKey, sizeof settings.holdKey));
  WritePiece(writer, PJL_PrintSecure);
}

void WriteSamplePrint(HostWriter* writer, const FaxDocSettings& settings) {
  WriteUserAndJobName(writer, settings);
  WritePiece(writer, PJL_PrintSample);
}

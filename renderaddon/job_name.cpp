/*
 * Chooses by the first byte of the settings' name and returns a view into that record, not a copy.
 */
#include "job_name.h"

#include "fax_records.h"
#include "host_records.h"
#include "pjl_value.h"

namespace {
constexpr std::size_t jobNameLength = 24;
}  // namespace

std::string_view JobName(const FaxDocSettings& settings, const HostWriter& writer) {
  if (settings.documentName[0] != 0) return FieldText(settings.documentName, jobNameLength);
  return FieldText(writer.documentName, jobNameLength);
}

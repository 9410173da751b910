/*
 * Gives a secure or sample print the job's user as its user ID; an ID already set and other output
 * modes are left alone.
 */
#include "command/device_user.h"

#include "host_records.h"
#include "plat/system.h"
#include "plat/text.h"

namespace {
// The longest user ID the job settings hold.
constexpr std::size_t UserIdMaxChars = 24;
}  // namespace

void TakeJobUser(JobSettings& job, const std::string& user) {
  if (!job.userId.empty() || (job.outputMode != OutputModeSecure && job.outputMode != OutputModeSample)) return;
  std::u16string name;
  for (char16_t c : plat::FromUtf8(user)) {
    // Skipped characters take up none of the 24 places.
    if (c >= 0x20 && c != u'"' && name.size() < UserIdMaxChars) name += c;
  }
  job.userId = plat::ToUtf8(name);
}

std::string CurrentUserName() {
  std::u16string name;
  return plat::GetUserName(name) ? plat::ToUtf8(name) : std::string();
}

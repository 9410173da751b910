// The TELRIN commands that make the device fax the job.
#pragma once

struct FaxDocSettings;
struct FaxSendSettings;
struct HostWriter;

// One address line per recipient, then resolution, report, header and the
// delayed send time; nothing at all without recipients.
void WriteFaxCommands(HostWriter* writer, const FaxDocSettings& settings, const FaxSendSettings& sending);

// The name a secure or sample print is held under.
#pragma once
#include <string_view>

struct FaxDocSettings;
struct HostWriter;

// The document name of the job's settings when it is set, else the first 24
// bytes of the host's document name (fewer if that name ends earlier).
std::string_view JobName(const FaxDocSettings& settings, const HostWriter& writer);

// The commands that hold a job in the device: secure print (released with
// the hold key) and sample print (one copy first, the rest on release).
#pragma once

struct FaxDocSettings;
struct HostWriter;

void WriteSecurePrint(HostWriter* writer, const FaxDocSettings& settings);
void WriteSamplePrint(HostWriter* writer, const FaxDocSettings& settings);

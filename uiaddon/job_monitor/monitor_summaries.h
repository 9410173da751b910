// The texts a fax or print job shows in the job monitor: the recipient
// summaries of a fax job and the output bin of any other job.
#pragma once
#include <cstdint>

#include "fax_records.h"

// The first recipient's number, keypad-decoded, with " ..." when there are
// more recipients; at most 31 characters.
void BuildNumberSummary(const RecipientList& recipients, char (&summary)[32]);
// The first recipient's name (or a stand-in when it has none), with
// " and N others" when there are more; at most 31 characters.
void BuildNameSummary(const RecipientList& recipients, char (&summary)[32]);
// The name of the host's output bin 0 to 3; empty text for any other value.
void BuildOutputBinName(std::int32_t outputBin, char (&name)[80]);

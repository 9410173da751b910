// The promise of the PJL writer checked on every address line it makes from
// fuzzed recipients: one line, no quote but the apostrophes around a
// speed-dial code, and brace groups that neither nest nor stay open.
#pragma once
#include "fax_records.h"

// Aborts (a finding) when the recipient's address line breaks the promise.
void CheckAddressLine(const FaxRecipient& recipient);

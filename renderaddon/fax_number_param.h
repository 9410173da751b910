// The device's address line for one fax recipient.
#pragma once
#include "fax_records.h"

// A valid recipient's line is at most 173 characters and the terminator; the
// rest is room for a communication mode outside 0 to 2.
constexpr int FaxAddressLineSize = 184;

// Writes the recipient's address line, ending in LF and zero-terminated, into
// output (FaxAddressLineSize bytes): the number with letters as keypad
// digits and its brace groups, or a speed-dial code between apostrophes.
void DoFaxNumParam(const FaxRecipient* recipient, char* output);

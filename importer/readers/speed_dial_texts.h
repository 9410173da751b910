// The columns of a speed-dial export that become settings of a chosen record
// when it is written: relay broadcast, secure mailbox and F-code.
#pragma once
#include <string>
#include <string_view>

#include "records/import_records.h"
#include "records/import_selection.h"

// Relay text: an optional 'P', the relay station ID, then destination codes,
// all separated by '/'. 1 when it gave a station and at least one code.
int ApplyRelayText(FullRecord& record, std::string_view text);
// Encoded text of "mailbox ID[:password]". 1 when it gave a mailbox ID and
// no password or one of 4 characters.
int ApplyMailboxText(FullRecord& record, std::string_view text);
// Encoded text of "F-code[:password]".
void ApplyFCodeText(FullRecord& record, std::string_view text);

// The export's light encoding: ROT13 over Base64, of at most 63 characters.
// The decoded text ends at its first zero byte; empty when the length is not
// a multiple of 4.
std::string DecodeFieldText(std::string_view text);

// The decimal value; 0 for an empty text or one with a non-digit.
int ParseDecimal(std::string_view text);

// Left-pads text (of the given length) with '0' to width characters and
// terminates it; a text of width or more characters stays as it is.
void PadLeftZeros(char* text, int length, int width);

// Fills the relay, mailbox and F-code settings of chosen record `index`
// from its raw texts and sets its send mode.
void CompleteSpeedDialRecord(FullRecord& record, const ImportSelection& selection, int index);

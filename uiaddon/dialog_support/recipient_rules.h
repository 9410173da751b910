// The rules every editor of a recipient applies: speed-dial codes, padding,
// trimming and the display line.
#pragma once
#include <string>
#include <string_view>

// Highest speed-dial number the device accepts: 999 or 200, set by the
// recipient dialog when it opens.
extern int speedDialMax;

enum SpeedDialCheck { SpeedDialValid = 0, SpeedDialMisplacedWildcard = 1, SpeedDialOutOfRange = 2 };

// Validates a typed speed-dial code of 1 to 3 characters and normalises it
// in place to 3 characters; code must have room for 4 characters.
int CheckSpeedDial(char16_t* code);

// Left-pads text (of the given length) with "0" to width characters and
// terminates it; a text of width or more characters stays as it is.
void padzeroW(char16_t* text, int length, int width);

// Removes leading and trailing blanks in place.
void TrimSpaces(char16_t* text);

// "name <number>", or "name <'code'>" for a speed-dial entry.
std::u16string FormatRecipientLine(std::u16string_view name, std::u16string_view faxNumber, bool isSpeedDial);

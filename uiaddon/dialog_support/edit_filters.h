// Live character filters of the edit fields, run on every change
// notification with the field's current text. A refused character is
// removed with a beep; the replacement raises a new change notification,
// so a pasted text is cleaned one character at a time.
#pragma once
#include "plat/types.h"

enum class FilterKind {
  Range,            // low to high: digit-only fields
  RangeOrStar,      // low to high, or "*": speed-dial codes
  RangeStarOrHash,  // low to high, "*" or "#": F-code passwords
  NotTwo            // anything but low and high that the ANSI code page
                    // holds: names refuse "[" and "]"
};

// Returns 0 when it changed the text, else 1.
int FilterEditText(plat::Wnd dialog, int controlId, const char16_t* text, char16_t low, char16_t high, FilterKind kind);

// Text kept in the ANSI code page (company, e-mail, note): a character the
// code page cannot hold is refused. Returns 0 when it changed the text, else 1.
int FilterAnsiText(plat::Wnd dialog, int controlId, const char16_t* text);

// The characters a fax number may hold: "!" to "z" except "," "[" "]" and
// the lower-case letters, which the filter raises first.
bool IsFaxNumberCharacter(char16_t c);

// The fax-number filter: "!" to "z" except "," "[" "]"; a lower-case letter
// becomes its upper-case form. Returns 0 when it changed the text, else 1.
int FilterFaxNumber(plat::Wnd dialog, int controlId, const char16_t* text);

// The 8-bit text functions behind the device's fax address syntax.
#pragma once

// Copies a zero-terminated string and turns each upper-case letter A to Z
// into its telephone keypad digit; every other byte passes unchanged.
void DecodeFaxNum(const char* source, char* destination);
// Moves a string of length characters right and fills the front with '0'
// so that it has exactly width characters; longer strings stay as they are.
void padzeroA(char* text, int length, int width);
// Copies at most size - 1 characters, stopping after the source's
// terminator, and fills the rest of the size bytes with zeros.
void CopyStringA(char* destination, const char* source, int size);

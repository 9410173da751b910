// The 8-bit text functions both add-ons are built from.
#pragma once

// Copies exactly count bytes; nothing when count is 0 or less.
void memcpyn(void* destination, const void* source, int count);
// Copies a zero-terminated string with its terminator; returns the characters
// copied without the terminator.
int memcpys(char* destination, const char* source);
// Decimal value of a digit string; no checking.
int myatoi(const char* text);
// Bytes before the terminator.
int ASCIIstrlen(const char* text);
// Byte-wise comparison as signed 8-bit values, ASCII letters without regard
// to case; a byte of 0x80 or above makes the following byte compare exactly.
int ASCIIstrcmpi(const char* left, const char* right);

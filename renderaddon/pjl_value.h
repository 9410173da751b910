// Text from outside (names, IDs, fax numbers) goes into the PJL stream only
// through these, so that no value can end a line or a quoted value early.
#pragma once
#include <cstddef>
#include <string_view>

struct HostWriter;

// A bare value runs to the end of its line (the parts of a fax address line,
// its speed-dial code between apostrophes and its brace groups, are bare
// too); a quoted one sits between double quotes.
enum class PjlValue { Bare, Quoted };

// True for a byte that could change the stream's structure: every byte below
// 0x20 and the double quote; in a bare value also the apostrophe and the
// braces, which delimit a speed-dial code and the address line's groups.
bool BreaksStructure(char byte, PjlValue kind);
// Leaves those bytes out of text[0..length), in place; terminates the text
// and returns its new length.
int LeaveOutBreakers(char* text, int length, PjlValue kind);
// The text of a fixed-width field: up to its terminator, never past the width.
std::string_view FieldText(const char* field, std::size_t width);

// One output piece through the host's write entry.
void WritePiece(HostWriter* writer, std::string_view bytes);
// A value copied from a field, without the bytes that break the structure.
void WriteValue(HostWriter* writer, std::string_view value, PjlValue kind);

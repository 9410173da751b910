// CSV files as spreadsheets write them: UTF-8 turned into the ANSI code page
// before the lines are cut, and the separator of the header line.
#pragma once
#include <map>
#include <string>
#include <string_view>

// True for a byte-order mark, or for valid UTF-8 holding bytes of 0x80 and
// above.
bool IsUtf8Text(std::string_view bytes);

// The bytes in the ANSI code page, the mark dropped; each line that the code
// page cannot hold whole is kept as written in `lossy`, by line index.
std::string Utf8ToAnsiText(std::string_view bytes, std::map<int, std::string>& lossy);

// True when the code page holds every character of the UTF-8 text.
bool FitsCodePage(std::string_view utf8);

// ';' for a line that holds a semicolon and no comma outside quotation
// marks, else ','.
char HeaderSeparator(const char* line);

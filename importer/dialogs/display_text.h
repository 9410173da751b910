// The display text of a chosen record, "name <number>", and its split back
// into the two 31-byte fields of the exchange file.
#pragma once
#include <string>
#include <string_view>

std::string FormatDisplayText(std::string_view name, std::string_view number);

// name: everything before the last blank that is followed by '<'; number:
// everything after that '<' up to the next '>'. Each is cut to 30 characters
// and zero-filled to 31 bytes. A name may hold " <" itself (CSV files), a
// cleaned fax number never holds a blank, so the last one is the separator.
// Without " <" the whole text is the name and the number is empty.
void SplitDisplayText(std::string_view text, char name[31], char number[31]);

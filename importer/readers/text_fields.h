// The 8-bit text helpers of the file readers: fields of a comma-separated
// line, cut in place, and the cleaning of fax numbers and names.
#pragma once
#include <cstddef>

constexpr int MaxLineFields = 1025;

// fields[0] points at a zero-terminated line. Cuts the line in place at its
// separators (commas unless told otherwise), puts the start of every further field into fields[1...] and returns
// the number of fields: 0 for an empty line, ReaderInvalidCsv for an unclosed
// quotation mark. A quoted field loses its quotes, a doubled quotation mark
// inside it stands for one, and text between its closing mark and the next
// comma is dropped. The 1025th field holds the rest of the line.
int SplitFields(char* fields[MaxLineFields], char separator = ',');

// The same from field `first` on, whose text fields[first] points at (its
// opening quotation mark too); the fields before it are left as they are.
// On an unclosed quotation mark, `open` is the field it opens and
// fields[open] points at that mark again, the text after it untouched.
// Once `wanted` fields are cut and no quotation mark follows, the rest of
// the line is left uncut in fields[wanted] and the count is wanted + 1.
struct FieldSplit {
  int count;  // as SplitFields returns it
  int open;
};
FieldSplit SplitFieldsFrom(char* fields[MaxLineFields], int first, char separator, int wanted = MaxLineFields);

// Upper-cases ASCII letters and removes control characters, blanks, bytes
// above 'z', commas and square brackets. Returns the length left.
int CleanFaxNumber(char* number);

// A contact's fax value cleaned as above, and kept only when it is a number
// then: at least one digit and nothing but fax-number characters; else it
// is emptied. Returns the length left.
int CleanContactFaxNumber(char* number);

// '[' becomes '(' and ']' becomes ')'; the second byte of a double-byte
// character of the ANSI code page is passed over. The same in the first
// length bytes of name (no zero among them) alone.
void ReplaceBrackets(char* name);
void ReplaceBrackets(char* name, std::size_t length);

// Removes blanks (0x20) at the start and the end; returns the length left.
std::size_t TrimBlanks(char* text);

// Copies at most maxChars bytes of text into field and zero-fills the rest
// of the field (fieldBytes > maxChars).
void CopyCut(char* field, std::size_t fieldBytes, const char* text, std::size_t maxChars);

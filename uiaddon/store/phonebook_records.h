// Records of the phonebook file: individual entries and groups written and
// read field by field, and the scanner that finds a record in a buffer.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "fax_records.h"
#include "store/phonebook_info.h"

// Dialog text as phonebook text: ANSI, at most maxBytes bytes (never half a
// double-byte character), ending before any byte 0x00 to 0x04, which only
// the file's structure may use.
std::string ToPhonebookText(std::u16string_view text, int maxBytes);

// The text of a fixed, zero-terminated recipient field as the file stores
// it: up to the terminator or the first byte 0x01 to 0x04.
std::string_view RecipientText(const char* field, int fieldBytes);

// One individual record, from 0x01 to 0x04.
std::string EncodeEntryRecord(const FaxRecipient& recipient, const PhonebookInfo& info);

// Reads the individual record that starts at position (just after its 0x01)
// and returns the position after its 0x04. Nothing at or after end is read,
// nor anything behind the record's 0x04. Fields the record does not carry
// keep their values; isSpeedDial is not touched.
const char* DecodeEntryRecord(const char* position, const char* end, FaxRecipient& recipient, PhonebookInfo& info);

// One group record: the group's name and, for each member display line, its
// name and number.
std::string EncodeGroupRecord(std::u16string_view groupName, const std::vector<std::u16string>& memberLines);

// The record scanner. Without name and number it finds any record; with
// only a name a group of that name; with a number the individual entry of
// that name and number, both matched with ASCIIstrcmpi. Returns the position
// just after the start byte of the complete record found, or null. lastStart
// receives the last record start met; when a group or an individual entry is
// not found, the last 0x01 or 0x02 byte of the buffer, complete or not.
const char* FindRecord(const char* buffer, long length, const char* name, const char* faxNumber,
                       const char** lastStart);

// The 0x04 of the record whose content starts at position, or null when the
// record is cut off before end.
const char* FindRecordEnd(const char* position, const char* end);

// The field that starts at position: the bytes before the next 0x03, never
// past a 0x04 or end. position moves past the field's 0x03 (not past a 0x04).
std::string_view ReadField(const char*& position, const char* end);

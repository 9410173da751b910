// The character rules of the recipient dialogs' fields, for a whole record
// that did not come through those fields (an import): the name and the
// number take the characters their fields let through; the settings only
// have to keep out what could break the job's PJL (the imported files carry
// letters and zero-padded codes the dialogs would not type). Every text
// stays within its length, terminated within its bytes. Header only and written for any record with the entry's field
// names, so that the import program, which links nothing of the add-ons,
// applies the very same rules to its own copy of the layout.
#pragma once
#include <cstddef>
#include <string_view>

namespace field_rules {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The name field refuses "[" and "]" and the bytes 1 to 4, which the
// phonebook file uses for its structure.
inline bool IsNameCharacter(char c) { return (c < 1 || c > 4) && c != '[' && c != ']'; }

// "!" to "z" except "," "[" "]" and the lower-case letters.
inline bool IsFaxNumberCharacter(char c) {
  return c >= '!' && c <= 'z' && c != ',' && c != '[' && c != ']' && !(c >= 'a' && c <= 'z');
}

inline bool IsSpeedDialCharacter(char c) { return IsDigit(c) || c == '*'; }

// A setting's text may hold anything but what ends a PJL line or value early
// or opens a group of the fax address line: control bytes, quotation marks,
// apostrophes and braces.
inline bool IsSettingCharacter(char c) {
  return static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\'' && c != '{' && c != '}';
}
// The destination codes' 3 bytes each: a code shortened to 2 characters ends
// in a zero byte.
inline bool IsDestinationByte(char c) { return c == '\0' || IsSettingCharacter(c); }

// The text of a field ends within its bytes and holds at most maxChars
// characters, each accepted by the rule.
template <std::size_t Bytes>
bool FieldFollows(const char (&field)[Bytes], std::size_t maxChars, bool (*accepted)(char)) {
  const std::string_view text(field, Bytes);
  const std::size_t length = text.find('\0');
  if (length == std::string_view::npos || length > maxChars) return false;
  for (const char c : text.substr(0, length))
    if (!accepted(c)) return false;
  return true;
}

}  // namespace field_rules

// Name and number: all that an import of names and numbers carries.
template <class Record>
bool NameAndNumberFollowRules(const Record& r, bool isSpeedDial) {
  using namespace field_rules;
  const std::size_t numberLength = std::string_view(r.faxNumber, sizeof r.faxNumber).find('\0');
  return FieldFollows(r.name, 30, IsNameCharacter) && numberLength != 0 &&
         (isSpeedDial ? FieldFollows(r.faxNumber, 3, IsSpeedDialCharacter)
                      : FieldFollows(r.faxNumber, 30, IsFaxNumberCharacter));
}

// Every field of a whole entry, the settings of the group its send mode
// leaves unused included.
template <class Record>
bool EntryFollowsRules(const Record& r) {
  using namespace field_rules;
  bool isSpeedDial = false;
  if constexpr (requires { r.isSpeedDial; }) {
    if (r.isSpeedDial != 0 && r.isSpeedDial != 1) return false;
    isSpeedDial = r.isSpeedDial == 1;
  }
  const long commMode = r.commMode, destinationCount = r.destinationCount;
  if (!NameAndNumberFollowRules(r, isSpeedDial) || commMode < 0 || commMode > 2 ||
      (r.sendMode != '0' && r.sendMode != '1' && r.sendMode != '4') ||
      (r.printAtRelay != '0' && r.printAtRelay != '1') || destinationCount < 0 || destinationCount > 20) {
    return false;
  }
  for (long i = 0; i < 3 * destinationCount; ++i)
    if (!IsDestinationByte(r.destinations[i])) return false;
  return FieldFollows(r.mailboxId, 3, IsSettingCharacter) && FieldFollows(r.mailboxPassword, 4, IsSettingCharacter) &&
         FieldFollows(r.relayStationId, 2, IsSettingCharacter) && FieldFollows(r.fCode, 20, IsSettingCharacter) &&
         FieldFollows(r.fCodePassword, 20, IsSettingCharacter);
}

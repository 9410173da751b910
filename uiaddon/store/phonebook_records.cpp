/*
 * Turns recipients and groups into the phonebook's byte records and back, and scans a buffer for a
 * record. A record is a start byte, fields each closed by FieldEnd, and a RecordEnd; texts are cut
 * at the first control byte before they are written, so that a text cannot end its field or record
 * early. FindRecord returns the position just after a start byte, which is where ReadField and
 * DecodeEntryRecord begin. Nothing in a record names its fields, so EncodeEntryRecord and
 * DecodeEntryRecord must keep the same order.
 */
#include "store/phonebook_records.h"

#include <algorithm>
#include <cstring>

#include "plat/text.h"
#include "store/phonebook_file.h"
#include "text8.h"

namespace {

// Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and count
// as control bytes.
bool IsControlByte(char c) { return static_cast<unsigned char>(c) <= 0x04; }

// How many of the first `length` bytes fit in maxBytes without splitting a
// double-byte character.
int FitBytes(const char* text, int length, int maxBytes) {
  int used = 0;
  while (used < length) {
    const int step = plat::IsDBCSLeadByte(static_cast<unsigned char>(text[used])) ? 2 : 1;
    // With maxBytes 30 and 29 bytes used, a double-byte character would reach 31, so the result is
    // 29. The second test drops a lead byte whose other half is missing.
    if (used + step > maxBytes || used + step > length) break;
    used += step;
  }
  return used;
}

void AppendField(std::string& record, std::string_view text) {
  record += text;
  record += FieldEnd;
}

// A one-byte field; a control byte there would end the record early.
char ModeByte(char c) { return IsControlByte(c) ? '0' : c; }

std::string WideFieldText(const char16_t* text, int units, int fileBytes) {
  // An array filled to its last unit needs no terminator, because units bounds the scan.
  std::size_t length = 0;
  while (length < static_cast<std::size_t>(units) && text[length]) ++length;
  return ToPhonebookText(std::u16string_view(text, length), fileBytes);
}

// Copies a field into a fixed recipient field of fieldBytes bytes (at most
// maxBytes of text), zero-filled behind.
void CopyToField(std::string_view text, char* field, int fieldBytes, int maxBytes) {
  // The zeros behind the text are its terminator, so maxBytes must stay below fieldBytes.
  std::memset(field, 0, static_cast<std::size_t>(fieldBytes));
  const int n = FitBytes(text.data(), static_cast<int>(text.size()), maxBytes);
  std::memcpy(field, text.data(), static_cast<std::size_t>(n));
}

void CopyToWide(std::string_view text, char16_t* field, int units) {
  const int n = plat::AnsiToWide(text.data(), static_cast<int>(text.size()), field, units - 1);
  field[n] = 0;
}

// The view points into the middle of a record, so myatoi gets a terminated copy.
int DecimalField(std::string_view text) { return myatoi(std::string(text).c_str()); }

}  // namespace

std::string_view RecipientText(const char* field, int fieldBytes) {
  int length = 0;
  while (length < fieldBytes - 1 && !IsControlByte(field[length])) ++length;
  return {field, static_cast<std::size_t>(length)};
}

std::string ToPhonebookText(std::u16string_view text, int maxBytes) {
  std::string ansi(static_cast<std::size_t>(maxBytes), '\0');
  ansi.resize(static_cast<std::size_t>(plat::WideToAnsi(text, ansi.data(), maxBytes)));
  // Line breaks lie above 0x04, so a multi-line note passes whole.
  ansi.resize(static_cast<std::size_t>(std::find_if(ansi.begin(), ansi.end(), IsControlByte) - ansi.begin()));
  return ansi;
}

std::string EncodeEntryRecord(const FaxRecipient& r, const PhonebookInfo& info) {
  std::string record(1, EntryStart);
  AppendField(record, RecipientText(r.name, sizeof r.name));
  AppendField(record, RecipientText(r.faxNumber, sizeof r.faxNumber));
  AppendField(record, WideFieldText(info.company, 60, 59));
  AppendField(record, WideFieldText(info.phone, 47, 46));
  AppendField(record, WideFieldText(info.email, 60, 59));
  AppendField(record, WideFieldText(info.note, 255, 254));
  AppendField(record, std::string(1, ModeByte(r.sendMode)));
  AppendField(record, std::string(1, ModeByte(r.printAtRelay)));
  AppendField(record, RecipientText(r.relayStationId, sizeof r.relayStationId));
  // The clamped count is both written and used for the loop, so the number in the file agrees with
  // the destinations that follow it.
  const int count = std::clamp(r.destinationCount, 0, MaxDestinations);
  AppendField(record, std::to_string(count));
  for (int i = 0; i < count; ++i) AppendField(record, std::string_view(r.destinations + 3 * i, 3));
  AppendField(record, std::to_string(static_cast<std::uint32_t>(r.commMode)));
  AppendField(record, RecipientText(r.mailboxId, sizeof r.mailboxId));
  AppendField(record, RecipientText(r.mailboxPassword, sizeof r.mailboxPassword));
  AppendField(record, RecipientText(r.fCode, sizeof r.fCode));
  AppendField(record, RecipientText(r.fCodePassword, sizeof r.fCodePassword));
  record += RecordEnd;
  return record;
}

std::string_view ReadField(const char*& position, const char* end) {
  const char* p = position;
  while (p < end && *p != FieldEnd && *p != RecordEnd) ++p;
  std::string_view field(position, static_cast<std::size_t>(p - position));
  // At a RecordEnd or at end the position stays put, so further calls return empty fields; a short
  // record therefore decodes without special handling.
  position = (p < end && *p == FieldEnd) ? p + 1 : p;
  return field;
}

const char* FindRecordEnd(const char* position, const char* end) {
  if (position >= end) return nullptr;
  return static_cast<const char*>(std::memchr(position, RecordEnd, static_cast<std::size_t>(end - position)));
}

const char* DecodeEntryRecord(const char* position, const char* end, FaxRecipient& r, PhonebookInfo& info) {
  const char* recordEnd = FindRecordEnd(position, end);
  // A record without its RecordEnd is decoded as far as the buffer goes.
  const char* limit = recordEnd ? recordEnd : end;
  const char* p = position;

  const std::string_view name = ReadField(p, limit);
  const std::string_view number = ReadField(p, limit);
  CopyToField(name, r.name, sizeof r.name, 30);
  CopyToField(number, r.faxNumber, sizeof r.faxNumber, 30);
  // The wide copies come from the fields already cut to 30 bytes, so recipient and info show the
  // same text.
  CopyToWide(std::string_view(r.name), info.name, 31);
  CopyToWide(std::string_view(r.faxNumber), info.faxNumber, 31);
  CopyToWide(ReadField(p, limit), info.company, 60);
  CopyToWide(ReadField(p, limit), info.phone, 47);
  CopyToWide(ReadField(p, limit), info.email, 60);
  CopyToWide(ReadField(p, limit), info.note, 255);

  // Send mode and print-at-relay are single bytes, each with its 0x03.
  if (limit - p >= 4) {
    r.sendMode = p[0];
    r.printAtRelay = p[2];
    p += 4;
  } else {
    // With fewer than four bytes left both modes keep their values, and the text fields after them
    // read as empty.
    p = limit;
  }
  CopyToField(ReadField(p, limit), r.relayStationId, sizeof r.relayStationId, 2);
  const int count = std::max(DecimalField(ReadField(p, limit)), 0);
  int kept = 0;
  for (int i = 0; i < count && limit - p >= 3; ++i) {
    // Destinations beyond MaxDestinations are stepped over but not kept, so that p still arrives
    // at commMode.
    if (i < MaxDestinations) std::memcpy(r.destinations + 3 * kept++, p, 3);
    // Three bytes and their FieldEnd make a step of four; the minimum keeps p within limit when
    // that last byte is absent.
    p += std::min<long>(4, limit - p);
  }
  r.destinationCount = kept;
  r.commMode = DecimalField(ReadField(p, limit));
  CopyToField(ReadField(p, limit), r.mailboxId, sizeof r.mailboxId, 3);
  CopyToField(ReadField(p, limit), r.mailboxPassword, sizeof r.mailboxPassword, 4);
  std::memset(r.fCode, 0, sizeof r.fCode);
  std::memset(r.fCodePassword, 0, sizeof r.fCodePassword);
  if (p < limit) {
    CopyToField(ReadField(p, limit), r.fCode, sizeof r.fCode, 20);
    CopyToField(ReadField(p, limit), r.fCodePassword, sizeof r.fCodePassword, 20);
  }
  return recordEnd ? recordEnd + 1 : end;
}

std::string EncodeGroupRecord(std::u16string_view groupName, const std::vector<std::u16string>& memberLines) {
  std::string record(1, GroupStart);
  // 33 is the start byte, 30 name bytes, FieldEnd and RecordEnd; a member takes at most 2 * 31 =
  // 62. Two members thus reserve 157 bytes.
  record.reserve(33 + 62 * memberLines.size());
  AppendField(record, ToPhonebookText(groupName, 30));
  for (const std::u16string& line : memberLines) {
    std::u16string name, number;
    SplitEntryLine(line, name, number);
    AppendField(record, ToPhonebookText(name, 30));
    AppendField(record, ToPhonebookText(number, 30));
  }
  record += RecordEnd;
  return record;
}

namespace {

bool FieldMatches(std::string_view field, const char* text) {
  return ASCIIstrcmpi(std::string(field).c_str(), text) == 0;
}

}  // namespace

const char* FindRecord(const char* buffer, long length, const char* name, const char* faxNumber,
                       const char** lastStart) {
  const char* const end = buffer + length;
  const bool anyRecord = !name && !faxNumber;
  // The number alone decides the kind: a null faxNumber with a name means a group.
  const char wanted = faxNumber ? EntryStart : GroupStart;
  *lastStart = nullptr;
  for (const char* p = buffer; p < end; ++p) {
    if (anyRecord ? (*p != EntryStart && *p != GroupStart) : *p != wanted) continue;
    *lastStart = p;
    const char* recordEnd = FindRecordEnd(p + 1, end);
    if (!recordEnd) break;
    if (anyRecord) return p + 1;
    const char* field = p + 1;
    if (FieldMatches(ReadField(field, recordEnd), name ? name : "") &&
        (!faxNumber || FieldMatches(ReadField(field, recordEnd), faxNumber))) {
      return p + 1;
    }
    // Jumping to the RecordEnd keeps the bytes inside a rejected record from being tried as
    // starts.
    p = recordEnd;
  }
  // The loop above notes only starts of the wanted kind. A search for an entry would miss a group
  // cut off at the buffer's end, so the last start of either kind is looked up backwards.
  if (!anyRecord) {
    *lastStart = nullptr;
    for (const char* p = end; p > buffer; --p) {
      if (p[-1] == EntryStart || p[-1] == GroupStart) {
        *lastStart = p - 1;
        break;
      }
    }
  }
  return nullptr;
}

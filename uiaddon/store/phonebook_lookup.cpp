// Reading the current phonebook: the listing, the walk it shares with the
// group expansion, and the lookup of one individual entry.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "plat/controls.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "store/phonebook_chunks.h"
#include "store/phonebook_records.h"
#include "store/phonebook_store.h"
#include "store/phonebook_walk.h"

namespace {

constexpr char16_t ListMemoryText[] = u"Det finns inte tillräckligt med minne för att öppna faxbokens datafil.";

std::u16string WideText(std::string_view text, int maxChars) {
  std::u16string wide(static_cast<std::size_t>(maxChars), u'\0');
  wide.resize(
      static_cast<std::size_t>(plat::AnsiToWide(text.data(), static_cast<int>(text.size()), wide.data(), maxChars)));
  return wide;
}

// The display line of the complete record that starts at record (just after
// its start byte).
std::u16string RecordLine(const char* record, const char* end) {
  const char* p = record;
  const std::u16string name = WideText(ReadField(p, end), 30);
  if (record[-1] == GroupStart) return FormatGroupLine(name);
  return FormatEntryLine(name, WideText(ReadField(p, end), 30));
}

// A field as its display text shows it (the first 30 characters), when every
// byte is an ASCII character of its own; nothing otherwise.
std::optional<std::string_view> AsciiField(std::string_view field) {
  field = field.substr(0, 30);
  if (std::any_of(field.begin(), field.end(), [](char c) { return c == '\0' || (c & 0x80) != 0; })) return std::nullopt;
  return field;
}

// Whether the ASCII text equals upper, a text in upper case, without regard
// to the text's case.
bool EqualsUpper(std::string_view text, std::u16string_view upper) {
  return text.size() == upper.size() && std::equal(text.begin(), text.end(), upper.begin(), [](char c, char16_t u) {
           return plat::CharUpper(static_cast<char16_t>(c)) == u;
         });
}

// Whether upperLine ends in " <number>", the line of an entry with that plain number.
bool EndsInNumber(std::u16string_view upperLine, std::string_view number) {
  if (upperLine.size() < number.size() + 3 || !upperLine.ends_with(u'>')) return false;
  const std::u16string_view tail = upperLine.substr(upperLine.size() - number.size() - 3);
  return tail.starts_with(u" <") && EqualsUpper(number, tail.substr(2, number.size()));
}

// Whether the record's display line equals line without regard to case
// (upperLine: line in upper case): plain ASCII fields byte by byte, any other
// through the display line itself.
bool RecordHasLine(const char* record, const char* end, std::u16string_view line, std::u16string_view upperLine,
                   std::string& scratch) {
  const char* p = record;
  const std::string_view nameField = ReadField(p, end);
  const bool group = record[-1] == GroupStart;
  const std::optional<std::string_view> number = group ? std::string_view() : AsciiField(ReadField(p, end));
  // Most records are ruled out by their number before their name is looked at.
  if (!group && number && !EndsInNumber(upperLine, *number)) return false;
  const std::optional<std::string_view> name = AsciiField(nameField);
  if (!name || !number) return plat::CompareNoCase(RecordLine(record, end), line) == 0;
  scratch.clear();
  scratch += group ? "[" : "";
  scratch += *name;
  scratch += group ? "]" : " <";
  scratch += *number;
  scratch += group ? "" : ">";
  return EqualsUpper(scratch, upperLine);
}

void SetLineField(std::u16string_view text, char* field) {
  const std::string ansi = ToPhonebookText(text, FaxTextField - 1);
  std::memset(field, 0, FaxTextField);
  std::memcpy(field, ansi.data(), ansi.size());
}

}  // namespace

int WalkListedRecords(plat::Wnd owner, const char* groupName,
                      const std::function<bool(const char* record, const char* end)>& visit) {
  plat::File file;
  if (!OpenListedPhonebook(owner, file)) return 0;
  ChunkReader chunks(file, ReadBufferBytes(file));
  if (!chunks.ok()) {
    plat::MessageBox(owner, ListMemoryText, FileErrorCaption, plat::MB_OK | plat::MB_ICONWARNING);
    return 0;
  }
  while (chunks.read()) {
    const char* scan = chunks.data();
    const char* lastStart = nullptr;
    while (const char* record = FindRecord(scan, chunks.end() - scan, groupName, nullptr, &lastStart)) {
      if (!visit(record, chunks.end())) return 1;
      scan = FindRecordEnd(record, chunks.end()) + 1;
    }
    if (const char* cut = chunks.cutRecord(lastStart)) {
      if (cut == chunks.data()) {
        // The record is larger than the buffer.
        plat::MessageBox(owner, ListMemoryText, FileErrorCaption, plat::MB_OK | plat::MB_ICONERROR);
        return 0;
      }
      chunks.rereadFrom(cut);
    }
  }
  return 1;
}

int LoadPhonebookList(plat::Wnd dialog, int listId) {
  return WalkListedRecords(dialog, nullptr, [&](const char* record, const char* end) {
    const std::u16string line = RecordLine(record, end);
    const plat::LResult index =
        plat::SendDlgItemMessage(dialog, listId, plat::LB_ADDSTRING, 0, reinterpret_cast<plat::LParam>(line.c_str()));
    const int kind = record[-1] == GroupStart ? GroupItem : IndividualItem;
    plat::SendDlgItemMessage(dialog, listId, plat::LB_SETITEMDATA, static_cast<plat::WParam>(index), kind);
    return true;
  });
}

int FindListedLine(plat::Wnd owner, std::u16string_view line, bool& found) {
  found = false;
  const std::u16string upperLine = plat::ToUpper(line);
  std::string scratch;
  return WalkListedRecords(owner, nullptr, [&](const char* record, const char* end) {
    found = RecordHasLine(record, end, line, upperLine, scratch);
    return !found;
  });
}

PhonebookStatus LookupEntry(std::u16string_view line, FaxRecipient& recipient, PhonebookInfo& info) {
  std::u16string name, number;
  SplitEntryLine(line, name, number);
  SetLineField(name, recipient.name);
  SetLineField(number, recipient.faxNumber);

  plat::File file;
  if (const PhonebookStatus status = OpenCheckedPhonebook(currentPhonebookPath, file, PhonebookUse::Read);
      status != PhonebookStatus::Ok) {
    return status;
  }
  ChunkReader chunks(file, ReadBufferBytes(file));
  if (!chunks.ok()) return PhonebookStatus::NoMemory;
  const std::string ansiName(recipient.name), ansiNumber(recipient.faxNumber);
  file.seek(0);
  while (chunks.read()) {
    const char* lastStart = nullptr;
    if (const char* record =
            FindRecord(chunks.data(), chunks.size(), ansiName.c_str(), ansiNumber.c_str(), &lastStart)) {
      DecodeEntryRecord(record, chunks.end(), recipient, info);
      return PhonebookStatus::Ok;
    }
    if (const char* cut = chunks.cutRecord(lastStart)) {
      if (cut == chunks.data()) return PhonebookStatus::NoMemory;
      chunks.rereadFrom(cut);
    }
  }
  return PhonebookStatus::NotFound;
}

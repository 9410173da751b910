/*
 * Reads a speed-dial CSV file into records and lets the user choose among them in a dialog. The
 * lines are cut and the signature line checked, then each data line is turned into a record by
 * FillSpeedDialRecord. Beside the records, the selection keeps five text lists (keys,
 * communication modes, secure, relay and F-code texts) that gain one entry per accepted line, so a
 * rejected line must leave none behind. Errors are negative and passed up unchanged.
 */
#include "readers/speed_dial_reader.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "dialogs/speed_dial_select_dialog.h"
#include "plat/dialog.h"
#include "readers/speed_dial_texts.h"
#include "readers/text_fields.h"
#include "readers/text_file.h"
#include "recipient_field_rules.h"
#include "records/reader_results.h"

namespace {

// Columns of a record line, numbered from 1; later ones are never looked at.
constexpr int KeyColumn = 1;
constexpr int KindColumn = 2;
constexpr int NumberColumn = 3;
constexpr int NameColumn = 4;
constexpr int UnusedTrimmedColumn = 6;
constexpr int CommModeColumn = 7;
constexpr int SecureColumn = 12;
constexpr int RelayColumn = 13;
constexpr int FCodeColumn = 15;
constexpr int LastColumn = 17;

// The first line must begin with the fields *, 1, 0, 1. Blanks are tolerated around the last three
// but not around the asterisk; further fields are ignored.
bool IsSignature(char* const* fields, int count) {
  if (count < 4 || std::strcmp(fields[0], "*") != 0) return false;
  const char* expected[] = {"1", "0", "1"};
  for (int i = 1; i < 4; ++i) {
    TrimBlanks(fields[i]);
    if (std::strcmp(fields[i], expected[i - 1]) != 0) return false;
  }
  return true;
}

// The value of the leading digits after optional blanks and a sign.
long LeadingValue(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  long value = 0;
  // Digits are still passed over once the value reaches 1000000 but no longer added, so a long run
  // cannot overflow: "12345678" gives 1234567. Text without digits gives 0.
  for (; *text >= '0' && *text <= '9'; ++text)
    if (value < 1000000) value = value * 10 + (*text - '0');
  return negative ? -value : value;
}

// "4" gives 2, "2" and "3" give 1, and everything else, an empty or negative text included, gives
// 0.
decltype(FullRecord::commMode) CommModeOf(const char* text) {
  const long value = LeadingValue(text);
  if (value == 4) return 2;
  if (value == 2 || value == 3) return 1;
  return 0;
}

// The list must not be empty; FillSpeedDialRecord adds the blank entry first.
void SetLast(plat::StringList& list, std::string_view text) { list.SetAt(list.GetCount() - 1, text); }

// The record as it will be written once chosen, checked now, so that a line
// whose settings the dialogs' fields would refuse is rejected like any other
// bad line instead of reaching the PJL stream.
bool CompletedFollowsRules(const FullRecord& record, ImportSelection& selection) {
  // Completion works on a copy, so the caller's record stays as read. The index is that of the key
  // just added, which is why the lists must be filled before this check.
  FullRecord completed = record;
  CompleteSpeedDialRecord(completed, selection, selection.speedDialKeys.GetCount() - 1);
  if (EntryFollowsRules(completed)) return true;
  // Takes back the entries of the refused line from all five lists; leaving one would shift the
  // texts of every later record.
  for (plat::StringList* list : {&selection.speedDialKeys, &selection.commModeTexts, &selection.secureTexts,
                                 &selection.relayTexts, &selection.fCodeTexts})
    list->RemoveAt(list->GetCount() - 1);
  return false;
}

int LoadLines(TextLines& text, ImportSelection& selection, std::vector<FullRecord>& records, std::int32_t& rejected) {
  const int last = text.lineFeeds();
  char* fields[MaxLineFields];
  fields[0] = text.lines[text.first];
  const int signatureFields = SplitFields(fields);
  if (signatureFields < 0 || !IsSignature(fields, signatureFields)) return ReaderInvalidSpeedDial;
  try {
    records.reserve(static_cast<std::size_t>(last - text.first + 1));
  } catch (const std::bad_alloc&) {
    return ReaderNoMemory;
  }
  rejected = 0;
  for (int line = text.first + 1; line < last; ++line) {
    fields[0] = text.lines[line];
    const int count = SplitFields(fields);
    // An empty line is skipped without counting as rejected, while a line that cannot be split
    // fails the whole file.
    if (count == 0) continue;
    if (count < 0) return ReaderInvalidSpeedDial;
    // A lone asterisk ends the list; whatever follows it is not read.
    if (count == 1 && std::strcmp(fields[0], "*") == 0) break;
    FullRecord record = DefaultFullRecord();
    if (FillSpeedDialRecord(fields, count, record, selection))
      records.push_back(record);
    else
      ++rejected;
  }
  return 0;
}

}  // namespace

int FillSpeedDialRecord(char* const* fields, int fieldCount, FullRecord& record, ImportSelection& selection) {
  // These tests come before anything is added to the lists, so returning 0 here needs no clean-up.
  // A kind of exactly "I", a blank key or a number without a usable character rejects the line.
  if (fieldCount < KindColumn || std::strcmp(fields[KindColumn - 1], "I") == 0) return 0;
  TrimBlanks(fields[KeyColumn - 1]);
  if (fields[KeyColumn - 1][0] == '\0') return 0;
  if (fieldCount < NumberColumn || CleanFaxNumber(fields[NumberColumn - 1]) < 1) return 0;
  // Blank entries go in first because a line may end before these columns: one with four fields
  // still gets an entry in each list. The key needs none, as column 1 is sure to be there.
  selection.commModeTexts.AddTail("");
  selection.secureTexts.AddTail("");
  selection.relayTexts.AddTail("");
  selection.fCodeTexts.AddTail("");
  const int columns = std::min(fieldCount, LastColumn);
  for (int column = 1; column <= columns; ++column) {
    char* text = fields[column - 1];
    switch (column) {
      case KeyColumn: selection.speedDialKeys.AddTail(text); break;
      case NumberColumn: CopyCut(record.faxNumber, sizeof record.faxNumber, text, RecordTextChars); break;
      case NameColumn:
        ReplaceBrackets(text);
        CopyCut(record.name, sizeof record.name, text, RecordTextChars);
        break;
      case UnusedTrimmedColumn: TrimBlanks(text); break;
      case CommModeColumn:
        TrimBlanks(text);
        // The text is kept as trimmed beside the derived mode, since the selection holds texts and
        // the record holds the number.
        SetLast(selection.commModeTexts, text);
        record.commMode = CommModeOf(text);
        break;
      case SecureColumn: SetLast(selection.secureTexts, text); break;
      case RelayColumn: SetLast(selection.relayTexts, text); break;
      case FCodeColumn: SetLast(selection.fCodeTexts, text); break;
      default: break;
    }
  }
  return CompletedFollowsRules(record, selection) ? 1 : 0;
}

int LoadSpeedDialRecords(std::u16string_view path, ImportSelection& selection, std::vector<FullRecord>& records,
                         std::int32_t& rejected) {
  records.clear();
  TextLines text;
  if (const int error = ReadTextLines(path, text); error < 0) return error;
  if (const int error = LoadLines(text, selection, records, rejected); error < 0) {
    records.clear();
    return error;
  }
  // Set only on success, from the accepted records; rejected lines are not part of it.
  selection.count = ClampCount(records.size());
  return 0;
}

int ReadSpeedDialFile(std::u16string_view path, ImportSelection& selection, std::int32_t& rejected,
                      std::vector<FullRecord>& records) {
  if (const int error = LoadSpeedDialRecords(path, selection, records, rejected); error < 0) return error;
  CSpeedDialSelectDlg dialog(path, records, selection);
  // The count is read after the dialog has closed, since the dialog works on the same selection; a
  // cancel gives 0, which callers can tell from the negative errors.
  return dialog.DoModal() == plat::IDOK ? selection.count : 0;
}

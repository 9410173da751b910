#include "readers/csv_reader.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <string>

#include "dialogs/csv_select_dialog.h"
#include "dialogs/field_map_dialog.h"
#include "plat/dialog.h"
#include "plat/text.h"
#include "readers/csv_columns.h"
#include "readers/csv_text.h"
#include "readers/export_headers.h"
#include "readers/text_fields.h"
#include "readers/line_stream.h"
#include "records/reader_results.h"
#include "records/source_type.h"

namespace {

int FindColumnsAutomatically(char* header, CsvColumns& columns) {
  for (char* p = header; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  char* fields[MaxLineFields];
  fields[0] = header;
  const int count = SplitFields(fields, columns.separator);
  if (count < 0) return count;
  for (int i = 0; i < count; ++i) {
    if (columns.name < 0 && std::strcmp(fields[i], "NAMN") == 0) columns.name = i;
    if (std::strstr(fields[i], "FAX")) columns.fax.push_back({i});
  }
  if (columns.name < 0 || columns.fax.empty()) RecogniseExportHeader(fields, count, columns);
  return columns.fax.empty() ? ReaderNoFaxColumn : 0;
}

// 0 with the columns, 1 when the user cancelled, or ReaderInvalidCsv.
int MapColumns(std::u16string_view path, char* header, CsvColumns& columns) {
  char* fields[MaxLineFields];
  fields[0] = header;
  const int count = SplitFields(fields, columns.separator);
  if (count < 0) return count;
  std::vector<std::u16string> names;
  for (int i = 0; i < count; ++i) names.push_back(plat::AnsiToWide(fields[i]));
  CFieldMapDlg dialog(path, names);
  if (dialog.DoModal() != plat::IDOK) return 1;
  const std::vector<int>& nameColumns = dialog.NameColumns();
  if (nameColumns.size() == 1)
    columns.name = nameColumns.front();
  else
    columns.nameParts = nameColumns;
  for (const int column : dialog.FaxColumns()) columns.fax.push_back({column});
  columns.usableOnly = columns.fax.size() > 1;
  return 0;
}

// The fields of the record that starts on the line in fields[0]: a quoted
// field whose line ends before its closing mark goes on over the line break,
// which it keeps as a blank.
// Fields after the last one the columns read are cut only where a
// quotation mark could make the record invalid or go on.
int SplitRecord(LineStream& lines, char** fields, const CsvColumns& columns) {
  FieldSplit split = SplitFieldsFrom(fields, 0, columns.separator, columns.fieldsRead());
  while (split.count == ReaderInvalidCsv) {
    if (!lines.JoinNextLine(fields, split.open)) return ReaderInvalidCsv;
    split = SplitFieldsFrom(fields, split.open, columns.separator, columns.fieldsRead());
  }
  return split.count;
}

// The name of a record as its fields give it, blanks trimmed: the name
// column's field, else (also when that is empty) the name parts joined with
// blanks, in `joined`. No text when the record has none of the columns.
struct RecordName {
  char* text = nullptr;
  std::size_t length = 0;
};
RecordName NameOf(char** fields, int count, const CsvColumns& columns, std::string& joined) {
  RecordName name;
  if (columns.name >= 0 && count > columns.name) {
    name = {fields[columns.name], TrimBlanks(fields[columns.name])};
    if (name.length > 0 || columns.nameParts.empty()) return name;
  }
  joined.clear();
  bool any = false;
  for (const int part : columns.nameParts) {
    if (count <= part) continue;
    any = true;
    const std::size_t length = TrimBlanks(fields[part]);
    if (length == 0) continue;
    if (!joined.empty()) joined += ' ';
    joined.append(fields[part], length);
  }
  return any ? RecordName{joined.data(), joined.size()} : name;
}

// The name field of a line as the UTF-8 file wrote it, when the code page
// could not hold the line.
void NoteUnfitName(const std::map<int, std::string>& utf8Lines, int line, const CsvColumns& columns,
                   CsvCandidates& candidates) {
  const auto original = utf8Lines.find(line);
  if (original == utf8Lines.end()) return;
  std::string copy = original->second;
  if (!copy.empty() && copy.back() == '\r') copy.pop_back();
  char* fields[MaxLineFields];
  fields[0] = copy.data();
  const int count = SplitFields(fields, columns.separator);
  if (count < 0) return;
  std::string joined;
  const RecordName name = NameOf(fields, count, columns, joined);
  if (!name.text) return;
  const std::string_view text(name.text, name.length);
  if (FitsCodePage(text)) return;
  const std::u16string wide = plat::FromUtf8(text);
  if (std::find(candidates.unfitNames.begin(), candidates.unfitNames.end(), wide) == candidates.unfitNames.end())
    candidates.unfitNames.push_back(wide);
}

// One candidate of the name for a fax field, unless only usable numbers
// count and it has none; whether its number is usable.
bool AddCandidate(std::string_view name, char* field, const CsvColumns& columns, CsvCandidates& candidates) {
  const auto length = std::min<std::size_t>(static_cast<std::size_t>(CleanContactFaxNumber(field)), RecordTextChars);
  if (length == 0 && columns.usableOnly) return false;
  candidates.records.add(name, {field, length});
  return length > 0;
}

// Exports that keep several numbers in one field part them with ":::".
bool AddCandidates(std::string_view name, char* field, const CsvColumns& columns, CsvCandidates& candidates) {
  bool usable = false;
  for (char* next; (next = std::strstr(field, ":::")) != nullptr; field = next + 3) {
    *next = '\0';
    usable = AddCandidate(name, field, columns, candidates) || usable;
  }
  return AddCandidate(name, field, columns, candidates) || usable;
}

// The data records: every one after the header that a line feed ends.
int BuildCandidates(LineStream& lines, const std::map<int, std::string>& utf8Lines, const CsvColumns& columns,
                    CsvCandidates& candidates) {
  const int dataLines = std::max(lines.expectedLineFeeds() - lines.index(), 0) + 1;
  const std::size_t room = static_cast<std::size_t>(dataLines) * columns.fax.size();
  candidates.records.reserve(room, room * (2 * RecordTextChars + 3));
  char* fields[MaxLineFields];
  std::string joined;
  while ((fields[0] = lines.NextLine()) != nullptr) {
    const int line = lines.index();
    const int count = SplitRecord(lines, fields, columns);
    if (count < 0) return count;
    if (count == 0) continue;
    // Cut to what a record holds: the brackets of the rest would not be seen.
    std::string_view name;
    if (const RecordName field = NameOf(fields, count, columns, joined); field.text) {
      if (!utf8Lines.empty()) NoteUnfitName(utf8Lines, line, columns, candidates);
      const std::size_t length = std::min<std::size_t>(field.length, RecordTextChars);
      ReplaceBrackets(field.text, length);
      name = {field.text, length};
    }
    bool usable = false;
    for (const CsvColumns::Fax& fax : columns.fax) {
      if (count <= fax.column) continue;
      if (fax.kind < 0)
        usable = AddCandidate(name, fields[fax.column], columns, candidates) || usable;
      else if (count > fax.kind && SaysFax(fields[fax.kind]))
        usable = AddCandidates(name, fields[fax.column], columns, candidates) || usable;
    }
    if (!usable) ++candidates.rejected;
  }
  return 0;
}

// The candidates of a file already open; any error leaves none.
int ReadCandidates(std::u16string_view path, int sourceType, LineStream& lines, CsvCandidates& candidates) {
  const std::map<int, std::string>& utf8Lines = lines.lossyLines();
  // The first non-empty line before the last is the header; without one the
  // last line is, and no data line follows.
  char* header = lines.NextLine();
  while (header && *header == '\0') header = lines.NextLine();
  const bool dataFollows = header != nullptr;
  if (!dataFollows) header = lines.Tail();
  CsvColumns columns;
  columns.separator = HeaderSeparator(header);
  if (sourceType == SourceCsvAutomatic) {
    if (const int error = FindColumnsAutomatically(header, columns); error < 0) return error;
  } else {
    const int mapped = MapColumns(path, header, columns);
    if (mapped < 0) return mapped;
    if (mapped > 0) {
      candidates.cancelled = true;
      return 0;
    }
  }
  return dataFollows ? BuildCandidates(lines, utf8Lines, columns, candidates) : 0;
}

}  // namespace

// Any error, running out of memory included, leaves the candidates empty. After a cancelled
// mapping the result is 0 and the flag stays set, so callers must test both.
int LoadCsvCandidates(std::u16string_view path, int sourceType, CsvCandidates& candidates) {
  candidates = CsvCandidates{};
  LineStream lines;
  if (const int error = lines.Open(path); error < 0) return error;
  try {
    if (const int error = ReadCandidates(path, sourceType, lines, candidates); error < 0) {
      candidates = CsvCandidates{};
      return error;
    }
  } catch (const std::bad_alloc&) {
    candidates = CsvCandidates{};
    return ReaderNoMemory;
  }
  return 0;
}

int ReadCsvFile(std::u16string_view path, ImportSelection& selection, std::int32_t& rejected, int sourceType) {
  CsvCandidates candidates;
  if (const int error = LoadCsvCandidates(path, sourceType, candidates); error < 0) return error;
  // Set before the cancel test; after a load error the caller's value is left alone.
  rejected = candidates.rejected;
  if (candidates.cancelled) return 0;
  // Counted before the records are moved into the dialog, since they can't be relied on
  // afterwards.
  selection.count = ClampCount(candidates.records.size());
  CCsvSelectDlg dialog(path, std::move(candidates.records), selection, candidates.unfitNames);
  return dialog.DoModal() == plat::IDOK ? selection.count : 0;
}

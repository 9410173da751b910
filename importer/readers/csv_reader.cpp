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
#include "readers/csv_text.h"
#include "readers/text_fields.h"
#include "readers/line_stream.h"
#include "records/reader_results.h"
#include "records/source_type.h"

namespace {

struct CsvColumns {
  char separator = ',';       // ';' when the header line says so
  int name = -1;              // none
  std::vector<int> fax;       // in field order
};

int FindColumnsAutomatically(char* header, CsvColumns& columns) {
  for (char* p = header; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  char* fields[MaxLineFields];
  fields[0] = header;
  const int count = SplitFields(fields, columns.separator);
  if (count < 0) return count;
  for (int i = 0; i < count; ++i) {
    if (columns.name < 0 && std::strcmp(fields[i], "NAMN") == 0) columns.name = i;
    if (std::strstr(fields[i], "FAX")) columns.fax.push_back(i);
  }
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
  columns.name = dialog.NameColumn();
  columns.fax.push_back(dialog.FaxColumn());
  return 0;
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
  if (SplitFields(fields, columns.separator) <= columns.name) return;
  TrimBlanks(fields[columns.name]);
  if (FitsCodePage(fields[columns.name])) return;
  const std::u16string name = plat::FromUtf8(fields[columns.name]);
  if (std::find(candidates.unfitNames.begin(), candidates.unfitNames.end(), name) == candidates.unfitNames.end())
    candidates.unfitNames.push_back(name);
}

// The fields of the record that starts on the line in fields[0]: a quoted
// field whose line ends before its closing mark goes on over the line break,
// which it keeps as a blank.
int SplitRecord(LineStream& lines, char** fields, char separator) {
  FieldSplit split = SplitFieldsFrom(fields, 0, separator);
  while (split.count == ReaderInvalidCsv) {
    if (!lines.JoinNextLine(fields, split.open)) return ReaderInvalidCsv;
    split = SplitFieldsFrom(fields, split.open, separator);
  }
  return split.count;
}

// The data records: every one after the header that a line feed ends.
int BuildCandidates(LineStream& lines, const std::map<int, std::string>& utf8Lines, const CsvColumns& columns,
                    CsvCandidates& candidates) {
  const int dataLines = std::max(lines.expectedLineFeeds() - lines.index(), 0) + 1;
  const std::size_t room = static_cast<std::size_t>(dataLines) * columns.fax.size();
  candidates.records.reserve(room, room * (2 * RecordTextChars + 3));
  char* fields[MaxLineFields];
  while ((fields[0] = lines.NextLine()) != nullptr) {
    const int line = lines.index();
    const int count = SplitRecord(lines, fields, columns.separator);
    if (count < 0) return count;
    if (count == 0) continue;
    if (columns.name >= 0 && count > columns.name) NoteUnfitName(utf8Lines, line, columns, candidates);
    // Cut to what a record holds: the brackets of the rest would not be seen.
    std::string_view name;
    if (columns.name >= 0 && count > columns.name) {
      char* const field = fields[columns.name];
      const std::size_t length = std::min<std::size_t>(TrimBlanks(field), RecordTextChars);
      ReplaceBrackets(field, length);
      name = {field, length};
    }
    bool usable = false;
    for (int column : columns.fax) {
      if (count <= column) continue;
      const auto length = std::min<std::size_t>(static_cast<std::size_t>(CleanContactFaxNumber(fields[column])), RecordTextChars);
      const std::string_view number(fields[column], length);
      if (!number.empty()) usable = true;
      candidates.records.add(name, number);
    }
    if (!usable) ++candidates.rejected;
  }
  return 0;
}

// The candidates of a file already open; any error leaves none.
int ReadCandidates(std::u16string_view path, int sourceType, LineStream& lines, CsvCandidates& candidates) {
  std::map<int, std::string> utf8Lines;
  if (lines.utf8()) lines.UseText(Utf8ToAnsiText(lines.ReadAll(), utf8Lines));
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
  rejected = candidates.rejected;
  if (candidates.cancelled) return 0;
  selection.count = ClampCount(candidates.records.size());
  CCsvSelectDlg dialog(path, std::move(candidates.records), selection, candidates.unfitNames);
  return dialog.DoModal() == plat::IDOK ? selection.count : 0;
}

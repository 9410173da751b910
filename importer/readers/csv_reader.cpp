#include "readers/csv_reader.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "dialogs/csv_select_dialog.h"
#include "dialogs/field_map_dialog.h"
#include "plat/dialog.h"
#include "plat/text.h"
#include "readers/csv_text.h"
#include "readers/text_fields.h"
#include "readers/text_file.h"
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
void NoteUnfitName(const TextLines& text, int line, const CsvColumns& columns, CsvCandidates& candidates) {
  const auto original = text.utf8Lines.find(line);
  if (original == text.utf8Lines.end()) return;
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

int BuildCandidates(const TextLines& text, const CsvColumns& columns, CsvCandidates& candidates) {
  const int last = text.lineFeeds();
  candidates.records.reserve(static_cast<std::size_t>(last - text.first + 1) * columns.fax.size());
  char* fields[MaxLineFields];
  for (int line = text.first + 1; line < last; ++line) {
    fields[0] = text.lines[line];
    const int count = SplitFields(fields, columns.separator);
    if (count < 0) return count;
    if (count == 0) continue;
    if (columns.name >= 0 && count > columns.name) NoteUnfitName(text, line, columns, candidates);
    bool usable = false;
    for (int column : columns.fax) {
      if (count <= column) continue;
      ShortRecord record{};
      if (columns.name >= 0 && count > columns.name) {
        TrimBlanks(fields[columns.name]);
        ReplaceBrackets(fields[columns.name]);
        CopyCut(record.name, sizeof record.name, fields[columns.name], RecordTextChars);
      }
      CleanFaxNumber(fields[column]);
      CopyCut(record.faxNumber, sizeof record.faxNumber, fields[column], RecordTextChars);
      if (record.faxNumber[0] != '\0') usable = true;
      candidates.records.push_back(record);
    }
    if (!usable) ++candidates.rejected;
  }
  return 0;
}

}  // namespace

int LoadCsvCandidates(std::u16string_view path, int sourceType, CsvCandidates& candidates) {
  candidates = CsvCandidates{};
  TextLines text;
  if (const int error = ReadTextLines(path, text, true); error < 0) return error;
  char* header = text.lines[text.first];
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
  try {
    if (const int error = BuildCandidates(text, columns, candidates); error < 0) {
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
  CCsvSelectDlg dialog(path, candidates.records, selection, candidates.unfitNames);
  return dialog.DoModal() == plat::IDOK ? selection.count : 0;
}

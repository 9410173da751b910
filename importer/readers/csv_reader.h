// Recipients from a comma-separated text file: the name column and the fax
// columns mapped by the user or found from the header, one candidate per
// line and fax column.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/candidate_records.h"
#include "records/import_selection.h"

struct CsvCandidates {
  CandidateRecords records;   // in line order, then fax-column order
  std::int32_t rejected = 0;  // data lines with no usable fax number
  bool cancelled = false;     // the user cancelled the field mapping
  // Names of a UTF-8 file the ANSI code page cannot hold, once each, as
  // written; the selection dialog tells the user of them.
  std::vector<std::u16string> unfitNames;
};

// Reads the file and builds the candidates; for SourceCsvMapped the field
// mapping dialog asks for the columns. 0, or ReaderCannotOpen, ReaderNoSize,
// ReaderNoMemory, ReaderNothingRead, ReaderNoFaxColumn or ReaderInvalidCsv.
int LoadCsvCandidates(std::u16string_view path, int sourceType, CsvCandidates& candidates);

// Loads the candidates and lets the user choose in the CSV selection dialog:
// the number of records chosen, 0 after a cancel, or an error of
// LoadCsvCandidates.
int ReadCsvFile(std::u16string_view path, ImportSelection& selection, std::int32_t& rejected, int sourceType);

// The device's speed-dial list as its web pages export it: a signature line,
// one line per speed-dial entry, and an end line.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "records/import_records.h"
#include "records/import_selection.h"

// Takes one record line (fields as SplitFields gave them) into `record`,
// which holds the template, and its raw column texts into the selection.
// 1 when the line was accepted; 0, with nothing appended, when it has no
// speed-dial number or no usable fax number, is of kind "I", or gives a
// field (completed as when chosen) that the dialogs' fields would refuse.
int FillSpeedDialRecord(char* const* fields, int fieldCount, FullRecord& record, ImportSelection& selection);

// Reads the file into records (one per accepted line) and the selection's
// raw texts; the selection's count becomes the number of records. 0, or
// ReaderCannotOpen, ReaderNoSize, ReaderNoMemory, ReaderNothingRead or
// ReaderInvalidSpeedDial. `rejected` counts the lines that were not accepted.
int LoadSpeedDialRecords(std::u16string_view path, ImportSelection& selection, std::vector<FullRecord>& records,
                         std::int32_t& rejected);

// Loads the file and lets the user choose in the speed-dial selection
// dialog: the number of records chosen, 0 after a cancel, or an error of
// LoadSpeedDialRecords.
int ReadSpeedDialFile(std::u16string_view path, ImportSelection& selection, std::int32_t& rejected,
                      std::vector<FullRecord>& records);

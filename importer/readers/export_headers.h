// The header rows of the contact exports of the common mail programs and
// address books: the name from a display-name column, else from the first,
// middle and last name; fax numbers from each column whose header says fax
// and each value column whose paired type or label column says so on the line.
#pragma once
#include "readers/csv_columns.h"

// fields: the header's fields, ASCII letters in upper case. Fills what the
// columns still lack: the name when there is no name column, the fax
// columns when there are none.
void RecogniseExportHeader(char* const* fields, int count, CsvColumns& columns);

// Whether a field of a type or label column says fax ("Work Fax", "Fax").
bool SaysFax(const char* field);

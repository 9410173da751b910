// The exchange file the program hands its result back in: the record count,
// then the records, with no magic and no trailer. Which kind of record it
// holds is told only by the notification command.
#pragma once
#include <string_view>
#include <vector>

#include "records/import_records.h"

// Creates or truncates the file with exclusive sharing and writes the count
// and the records. False when the file cannot be created or written.
bool WriteExchangeFile(std::u16string_view path, const std::vector<ShortRecord>& records);
bool WriteExchangeFile(std::u16string_view path, const std::vector<FullRecord>& records);

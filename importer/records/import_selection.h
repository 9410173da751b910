// What the user chose in one run: it travels from the readers through the
// selection and confirmation dialogs to the writer of the exchange file.
#pragma once
#include <cstdint>

#include "plat/app/string_list.h"
#include "records/import_records.h"

constexpr std::int32_t CallerRecordLimit = 50;

struct ImportSelection {
  std::int32_t limit = 0;   // CallerRecordLimit, or 0 for none
  RecordCount count = 0;    // records chosen so far; the file's count
  plat::StringList chosen;  // "name <number>" per chosen record, in order
  // Speed-dial source only. First the speed-dial number of every candidate
  // by record index; after the selection the decimal record index of every
  // chosen record, in order.
  plat::StringList speedDialKeys;
  // Speed-dial source only: the raw column texts, by record index.
  plat::StringList secureTexts;
  plat::StringList relayTexts;
  plat::StringList fCodeTexts;
  plat::StringList commModeTexts;
};

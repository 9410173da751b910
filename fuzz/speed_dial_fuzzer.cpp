// The input is a speed-dial export. Every record read is completed from its
// raw texts as when it is chosen, and goes through to the PJL writer's
// address line.
#include <cstdint>
#include <cstring>
#include <vector>

#include "fax_records.h"
#include "fuzz_support.h"
#include "pjl_line_check.h"
#include "readers/speed_dial_reader.h"
#include "readers/speed_dial_texts.h"

static_assert(sizeof(FullRecord) == sizeof(FaxRecipient), "the standard layout is the add-on's entry");

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  UseQuietUser();
  const std::u16string path = ScratchPath("fuzz.csv");
  WriteInput(path, data, size);
  ImportSelection selection;
  std::vector<FullRecord> records;
  std::int32_t rejected = 0;
  if (LoadSpeedDialRecords(path, selection, records, rejected) < 0) return 0;
  for (std::size_t i = 0; i < records.size() && i < MaxRecipients; ++i) {
    CompleteSpeedDialRecord(records[i], selection, static_cast<int>(i));
    FaxRecipient recipient;
    std::memcpy(&recipient, &records[i], sizeof recipient);
    CheckAddressLine(recipient);
  }
  return 0;
}

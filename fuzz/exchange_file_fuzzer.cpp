// The input is an import exchange file: its first byte chooses the layout
// (name and number, or whole entries), the rest is the file. Every record
// the add-on takes goes through to the PJL writer's address line.
#include <cstdint>

#include "dialog_support/import_launcher.h"
#include "fuzz_support.h"
#include "pjl_line_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  UseQuietUser();
  exchangePath = ScratchPath("DB000000.TMP");
  WriteInput(exchangePath, data + 1, size - 1);
  int taken = 0;
  ReadImportFile(data[0] & 1 ? 1028 : 1022, [&](const FaxRecipient& recipient) {
    CheckAddressLine(recipient);
    return ++taken < MaxRecipients;
  });
  return 0;
}

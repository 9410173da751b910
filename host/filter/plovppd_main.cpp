// plovppd FILE: writes the print queue's printer description (PPD) from the
// host's own defaults. Run by the build; the result is installed.
#include <fstream>
#include <iostream>

#include "filter/ppd_writer.h"
#include "plat/standard_options.h"

namespace {
constexpr const char* Usage =
    "användning: plovppd FIL\n"
    "Skriver utskriftskön PLOV:s beskrivning (PPD) med värdprogrammets förval till FIL.\n";
}  // namespace

int main(int argc, char** argv) {
  if (auto status = plat::AnswerStandardOption(argc, argv, "plovppd", Usage)) return *status;
  // An option it does not know is no file's name.
  if (argc != 2 || argv[1][0] == '-') {
    std::cerr << Usage;
    return plat::UsageStatus;
  }
  std::ofstream out(argv[1], std::ios::binary);
  WritePrinterDescription(out);
  out.flush();
  if (!out) {
    std::cerr << "plovppd: " << argv[1] << ": filen kan inte skrivas\n";
    return 1;
  }
  return 0;
}

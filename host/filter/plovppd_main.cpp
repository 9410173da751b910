// plovppd FILE: writes the print queue's printer description (PPD) from the
// host's own defaults. Run by the build; the result is installed.
#include <fstream>
#include <iostream>

#include "filter/ppd_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "användning: plovppd FIL\n";
    return 2;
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

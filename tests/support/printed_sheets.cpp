#include "support/printed_sheets.h"

#include <string>

int PrintedSheets(std::string_view job, int pages) {
  // A uint16 value (tag C1, little-endian), the attribute id PageCopies (F8 31), EndPage (44).
  constexpr std::string_view PageCopies = "\xF8\x31\x44";
  int sheets = pages;
  for (auto at = job.find(PageCopies); at != std::string_view::npos; at = job.find(PageCopies, at + 1)) {
    if (at < 3 || static_cast<unsigned char>(job[at - 3]) != 0xC1) continue;
    const int copies = static_cast<unsigned char>(job[at - 2]) | static_cast<unsigned char>(job[at - 1]) << 8;
    sheets += copies - 1;
  }
  return sheets;
}

#include "command/table_report.h"

namespace {
const char* Pointer(const void* p) { return p ? "set" : "0"; }
const char* Pointer(bool set) { return set ? "set" : "0"; }
}  // namespace

void WriteTableReport(std::ostream& out, const AddOnTable& t) {
  out << "  slot 0  magic                 " << t.magic << "\n"
      << "  slot 1  table size            " << t.tableSize << "\n"
      << "  slot 2  constant              " << t.constantOne << "\n"
      << "  slot 3  add-on identifier     " << t.addOnId << "\n"
      << "  slot 4  size of record A      " << t.recordASize << "\n"
      << "  slot 5  size of record B      " << t.recordBSize << "\n"
      << "  slot 6  size of record C      " << t.recordCSize << "\n"
      << "  slot 7  default of record A   " << Pointer(t.recordADefault) << "\n"
      << "  slot 8  default of record B   " << Pointer(t.recordBDefault) << "\n"
      << "  slot 9  default of record C   " << Pointer(t.recordCDefault) << "\n"
      << "  slot 14 pages callback        " << Pointer(t.pagesCallback != nullptr) << "\n"
      << "  slot 16 write callback        " << Pointer(t.writeCallback != nullptr) << "\n"
      << "  slot 19 document events       " << Pointer(t.documentEventCallback != nullptr) << "\n";
}

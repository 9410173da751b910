/*
 * Prints an add-on's table for a person to read, one line per slot with its number, label and
 * value. Pointers appear only as set or 0, so addresses never show in the report.
 */
#include "command/table_report.h"

#include <iomanip>
#include <string>

namespace {
const char* Pointer(const void* p) { return p ? "satt" : "0"; }
const char* Pointer(bool set) { return set ? "satt" : "0"; }

// The label padded to 30 characters (not bytes: the labels are UTF-8).
template <class Value>
void Slot(std::ostream& out, int slot, const std::string& label, const Value& value) {
  std::size_t characters = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. "tilläggets id" is
  // 14 bytes but 13 characters and gets 17 spaces. Labels must stay within 30 characters, because
  // the subtraction is unsigned.
  for (const char c : label) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  out << "  fack " << std::left << std::setw(3) << slot << label << std::string(30 - characters, ' ') << value << "\n";
}
}  // namespace

void WriteTableReport(std::ostream& out, const AddOnTable& t) {
  Slot(out, 0, "magiskt tal", t.magic);
  Slot(out, 1, "tabellens storlek", t.tableSize);
  Slot(out, 2, "konstant", t.constantOne);
  Slot(out, 3, "tilläggets id", t.addOnId);
  Slot(out, 4, "storlek på post A", t.recordASize);
  Slot(out, 5, "storlek på post B", t.recordBSize);
  Slot(out, 6, "storlek på post C", t.recordCSize);
  Slot(out, 7, "standardvärde för post A", Pointer(t.recordADefault));
  Slot(out, 8, "standardvärde för post B", Pointer(t.recordBDefault));
  Slot(out, 9, "standardvärde för post C", Pointer(t.recordCDefault));
  // A function pointer does not convert to const void*, so it is compared here and takes the bool
  // overload.
  Slot(out, 14, "återanrop för sidor", Pointer(t.pagesCallback != nullptr));
  Slot(out, 16, "återanrop för skrivning", Pointer(t.writeCallback != nullptr));
  Slot(out, 19, "dokumenthändelser", Pointer(t.documentEventCallback != nullptr));
}

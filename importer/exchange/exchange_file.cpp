/*
 * Writes a record count followed by the records' raw memory, so the record structs' layout is the
 * file format. Both overloads share one writer and differ only in record size.
 */
#include "exchange/exchange_file.h"

#include "plat/app/app_file.h"

namespace {

bool WriteRecords(std::u16string_view path, RecordCount count, const void* records, std::size_t recordBytes) {
  plat::AppFile file;
  if (!file.Open(path, plat::AppFile::ModeWrite | plat::AppFile::ModeCreate | plat::AppFile::ShareExclusive))
    return false;
  // The count goes first, and if that fails the records are not attempted.
  const bool written =
      file.Write(&count, sizeof count) && file.Write(records, static_cast<unsigned>(recordBytes * count));
  // Reached after a failed write too.
  file.Close();
  return written;
}

}  // namespace

bool WriteExchangeFile(std::u16string_view path, const std::vector<ShortRecord>& records) {
  return WriteRecords(path, ClampCount(records.size()), records.data(), sizeof(ShortRecord));
}

bool WriteExchangeFile(std::u16string_view path, const std::vector<FullRecord>& records) {
  return WriteRecords(path, ClampCount(records.size()), records.data(), sizeof(FullRecord));
}

/*
 * Builds phonebook bytes by concatenation: byte 1 or 2 opens an individual or a group record, byte
 * 3 ends a field and byte 4 ends the record.
 */
#include "support/phonebook_records.h"

std::string Phonebook(const std::string& records) {
  return std::string("LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n") + records;
}

std::string EntryRest(const std::string& note) {
  const std::string end(1, '\3');
  return end + end + end + note + end + "0" + end + "0" + end + end + "0" + end + "0" + end + end + end + end + end;
}

std::string EntryRecord(const std::string& name, const std::string& number, const std::string& rest) {
  return "\1" + name + "\3" + number + "\3" + rest + "\4";
}

std::string GroupRecord(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members) {
  std::string record = "\2" + name + "\3";
  // Members follow as plain name and number pairs, with no count.
  for (const auto& [memberName, memberNumber] : members) record += memberName + "\3" + memberNumber + "\3";
  return record + "\4";
}

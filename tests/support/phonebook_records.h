// Phonebook file bytes built from records, as the store writes them.
#pragma once
#include <string>
#include <utility>
#include <vector>

// "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n" followed by the records.
std::string Phonebook(const std::string& records = "");
// Fields 3 onward of an individual record: empty company to F-code password
// but for the note, send mode "0", print "0", no destinations, G3 auto.
std::string EntryRest(const std::string& note = "");
// An individual record; fields 3 onward as given, or EntryRest().
std::string EntryRecord(const std::string& name, const std::string& number, const std::string& rest = EntryRest());
std::string GroupRecord(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members);

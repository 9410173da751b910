// Phonebook file bytes built from records, as the store writes them.
#pragma once
#include <string>
#include <utility>
#include <vector>

// "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n" followed by the records.
std::string Phonebook(const std::string& records = "");
// An individual record; fields 3 onward as given, or empty company to
// F-code password with send mode "0", print "0", no destinations, G3 auto.
std::string EntryRecord(const std::string& name, const std::string& number,
                        const std::string& rest = std::string(4, '\3') +
                                                  "0\3"
                                                  "0\3"
                                                  "\3"
                                                  "0\3"
                                                  "0\3"
                                                  "\3\3\3\3");
std::string GroupRecord(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members);

// The chosen address-book entries turned into display texts of the
// ImportSelection: distribution lists are expanded, each contact gives one
// record per distinct usable fax number.
#pragma once
#include <string_view>

#include "address_books/address_book.h"
#include "dialogs/confirm_dialog.h"
#include "records/import_selection.h"

enum CandidateResult : int { CandidateNotAdded = 0, CandidateAdded = 1, CandidateOverLimit = 2 };

// Cleans the number and the name and appends "name <number>" to chosen
// unless the number is empty, the text is already chosen, or the limit is
// reached.
CandidateResult AddCandidate(std::string_view name, std::string_view number, ImportSelection& selection);

// Sets the selection's count to the records found and counts evaluated,
// valid and rejected records into statistics (distribution lists are not
// counted).
void EvaluateAddressList(const AddressBook& book, const mapi::AdrList& entries, ImportSelection& selection,
                         RunStatistics& statistics);

// The store's writing operations on one small phonebook, with the bytes each
// leaves: the cases of the tests that attack the files around them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "store/phonebook_file.h"

// Anna <555>, the group G holding her, Bo <1>.
std::string StartingPhonebook();

struct PhonebookOperation {
  const char* name;
  std::function<PhonebookStatus()> run;  // on the current phonebook
  std::string after;                     // its bytes afterwards
  bool rewrites;                         // through the temporary file
};
// An append, the replacing and deleting operations, and a lookup.
std::vector<PhonebookOperation> PhonebookOperations();

// What the listing, the group expansion and the validation share: opening the
// current phonebook with the messages of "Filfel i databasen", and walking
// its records chunk by chunk.
#pragma once
#include <functional>

#include "plat/system.h"
#include "plat/types.h"

inline constexpr char16_t FileErrorCaption[] = u"Filfel i databasen";

// Opens currentPhonebookPath exclusively and checks it; after a failure shows
// its message and returns false.
bool OpenListedPhonebook(plat::Wnd owner, plat::File& file);

// Calls visit(record, end) for every complete record the scanner finds in
// each chunk (any record, or with groupName only groups of that name), with
// record just after its start byte; visit returns false to stop. Returns 1,
// or 0 after a message (a failed open, no memory, a record larger than the
// buffer).
int WalkListedRecords(plat::Wnd owner, const char* groupName,
                      const std::function<bool(const char* record, const char* end)>& visit);

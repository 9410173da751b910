// Group members are references to individual entries by name and number;
// when an entry is renamed or deleted, the groups follow.
#pragma once
#include <string>
#include <string_view>

struct MemberChange {
  const char* oldName;
  const char* oldNumber;
  const char* newName;  // null: the members are removed
  const char* newNumber;
};

// The bytes with every member pair of every complete group record in them
// that matches the old name and number (ASCIIstrcmpi) removed or renamed.
// Everything else is copied unchanged.
std::string FollowMemberReferences(std::string_view bytes, const MemberChange& change);

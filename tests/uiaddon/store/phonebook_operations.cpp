/*
 * Builds a table of store operations, each paired with the bytes it must leave behind. The
 * operations run when a test calls them, on whatever phonebook is current, so that one has to
 * begin with the starting records. They do not build on one another: each result assumes a fresh
 * start.
 */
#include "phonebook_operations.h"

#include <cstring>

#include "phonebook_fixture.h"
#include "store/phonebook_store.h"

namespace {

FaxRecipient Recipient(const char* name, const char* number) {
  FaxRecipient r = DefaultFaxRecipient;
  std::strcpy(r.name, name);
  std::strcpy(r.faxNumber, number);
  return r;
}

PhonebookStatus Store(const char16_t* oldLine, const char* name, const char* number, StoreMode mode) {
  const PhonebookInfo info{};
  return StoreEntry(oldLine, Recipient(name, number), info, mode);
}

}  // namespace

std::string StartingPhonebook() {
  return Phonebook(EntryRecord("Anna", "555") + GroupRecord("G", {{"Anna", "555"}}) + EntryRecord("Bo", "1"));
}

std::vector<PhonebookOperation> PhonebookOperations() {
  // A replaced record goes to the end of the file, not back to its old place: Anna, G, Bo becomes
  // G, Bo, Anna. Renaming or deleting an entry also changes the groups that list it, so G ends up
  // with Ann <556> or with no members.
  const std::string anna = EntryRecord("Anna", "555"), bo = EntryRecord("Bo", "1");
  const std::string group = GroupRecord("G", {{"Anna", "555"}});
  return {
      {"add", [] { return Store(u"", "Cia", "2", StoreMode::AppendNew); },
       StartingPhonebook() + EntryRecord("Cia", "2"), false},
      {"replace", [] { return Store(u"Anna <555>", "Anna", "555", StoreMode::ReplaceSame); },
       Phonebook(group + bo + anna), true},
      {"rename", [] { return Store(u"Anna <555>", "Ann", "556", StoreMode::ReplaceRenamed); },
       Phonebook(GroupRecord("G", {{"Ann", "556"}}) + bo + EntryRecord("Ann", "556")), true},
      {"replace group",
       [] {
         // The new group is handed over as an encoded record, while the old one is named by its
         // display line.
         return StoreGroup(u"[G]", GroupRecord("G", {{"Bo", "1"}}), StoreMode::ReplaceSame);
       },
       Phonebook(anna + bo + GroupRecord("G", {{"Bo", "1"}})), true},
      {"delete entry", [] { return DeleteRecord(u"Anna <555>", IndividualItem); }, Phonebook(GroupRecord("G", {}) + bo),
       true},
      {"delete group", [] { return DeleteRecord(u"[G]", GroupItem); }, Phonebook(anna + bo), true},
      {"lookup",
       [] {
         FaxRecipient r = DefaultFaxRecipient;
         PhonebookInfo info{};
         return LookupEntry(u"Bo <1>", r, info);
       },
       StartingPhonebook(), false},
  };
}

// The contacts and distribution lists of vCard files, as the address-book
// providers hand them out: a name, the three fax numbers and, for a list,
// its members. Every entry has a key that stays the same while the files
// do: "uid:" and the card's UID, else "sum:" and a digest of the card.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vcard_parser.h"

enum FaxKind : std::size_t { PrimaryFax = 0, BusinessFax = 1, HomeFax = 2, FaxKinds = 3 };

struct BookEntry {
  std::string key;
  std::string name;  // UTF-8
  bool isList = false;
  std::string fax[FaxKinds];         // UTF-8; empty when the card has none
  std::vector<std::size_t> members;  // indexes of entries, in card order
  bool listed = true;                // false for a member a list names but no card holds
};

class ContactBook {
 public:
  // Adds the cards' entries (a card whose key is already there is passed
  // over), then resolves the members of every list, then makes a list of
  // each category the contacts name.
  void AddCards(const std::vector<Vcard>& cards);

  const std::vector<BookEntry>& entries() const { return entries_; }
  // The entry with this key, or nullptr.
  const BookEntry* Find(std::string_view key) const;

 private:
  struct PendingList {
    std::size_t entry;
    const Vcard* card;
  };
  // The index of the card's entry, added or already there.
  std::size_t AddCard(const Vcard& card, std::vector<PendingList>& lists);
  void AddCategoryLists(const std::vector<Vcard>& cards, const std::vector<std::size_t>& cardEntries);
  void ResolveMembers(const PendingList& list);
  std::size_t MemberByReference(std::string_view reference);
  std::size_t MemberByUid(std::string_view uid, std::string_view fallbackName);
  std::size_t MemberByMail(std::string_view address, std::string_view fallbackName);
  std::size_t Unlisted(std::string key, std::string_view name);

  std::vector<BookEntry> entries_;
  std::vector<std::string> uids_;                // by entry, normalised, empty for none
  std::vector<std::vector<std::string>> mails_;  // by entry, lower case
};

// Reads a vCard file, or every .vcf and .vcard file of a folder in name
// order. False when nothing can be read or no card is found.
bool LoadContactBook(const std::string& path, ContactBook& book);

/*
 * Reads vCards from a file or a directory into one flat list of entries: contacts, lists, and
 * members that no card describes. LoadContactBook gathers the cards of all files before AddCards
 * runs, which first adds an entry per distinct key, then resolves list members and last builds
 * lists from categories. entries_, uids_ and mails_ run in parallel, so whatever appends to one
 * must append to all three. Lists refer to members by index into entries_, so entries may be
 * appended but not removed or reordered. Identifiers and mail addresses are normalised on both
 * sides before they are compared.
 */
#include "contact_book.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// prefix must be given in lower case, since text is the only side lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

// 64-bit FNV-1a: the same card text gives the same key in every run.
std::string Digest(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// Lets a reference "urn:uuid:AB" match a card whose UID is "ab"; 9 is the length of the scheme
// prefix.
std::string NormalisedUid(std::string_view uid) {
  std::string text = Lower(Trim(uid));
  if (StartsWithNoCase(text, "urn:uuid:")) text.erase(0, 9);
  return text;
}

std::string TextOf(const Vcard& card, std::string_view name) {
  const VcardProperty* property = card.Find(name);
  return property ? Trim(UnescapeText(property->value)) : std::string();
}

// FN, else the parts of N in reading order: prefix, given, additional,
// family, suffix.
std::string DisplayName(const Vcard& card) {
  if (std::string formatted = TextOf(card, "FN"); !formatted.empty()) return formatted;
  const VcardProperty* n = card.Find("N");
  if (!n) return std::string();
  std::vector<std::string> parts = SplitComponents(n->value);
  // Short N values are padded with empty parts so that the indexes below exist. The parts F, G,
  // empty, P, empty give "P G F".
  parts.resize(5);
  std::string name;
  for (std::size_t index : {3u, 1u, 2u, 0u, 4u}) {
    const std::string part = Trim(parts[index]);
    if (part.empty()) continue;
    if (!name.empty()) name += ' ';
    name += part;
  }
  return name;
}

bool IsList(const Vcard& card) {
  return Lower(TextOf(card, "KIND")) == "group" || Lower(TextOf(card, "X-ADDRESSBOOKSERVER-KIND")) == "group" ||
         Lower(TextOf(card, "X-EVOLUTION-LIST")) == "true";
}

// TEL with TYPE fax: work is the business fax, home the home fax, anything
// else (pref, or no other type) the primary fax. A second number of a kind
// takes the first free place, so that none is lost while places are left.
void ReadFaxNumbers(const Vcard& card, BookEntry& entry) {
  for (const VcardProperty& property : card.properties) {
    if (property.name != "TEL" || !property.HasType("fax")) continue;
    // With "tel:+123;ext=5" the semicolon is at 8, so 4 characters after the scheme remain:
    // "+123". Without a semicolon npos - 4 is still past the end, and substr takes the rest.
    std::string number = Trim(UnescapeText(property.value));
    // A tel: URI (4.0): the number without the scheme and without the
    // URI's parameters (;ext=, ;isub=, ;phone-context=), which are not dialled.
    if (StartsWithNoCase(number, "tel:")) number = Trim(std::string_view(number).substr(4, number.find(';') - 4));
    if (number.empty()) continue;
    std::size_t kind = property.HasType("work") ? BusinessFax : property.HasType("home") ? HomeFax : PrimaryFax;
    // The place is taken: the lowest free index gets the number, and with none free it is dropped.
    if (!entry.fax[kind].empty()) {
      kind = 0;
      while (kind < FaxKinds && !entry.fax[kind].empty()) ++kind;
      if (kind == FaxKinds) continue;
    }
    entry.fax[kind] = number;
  }
}

// Reduces both "Label <X@Y>" and "mailto:X@Y" to "x@y". The search for > starts at the <; without
// a < it starts at npos and finds nothing.
std::string MailAddress(std::string_view value) {
  const std::size_t open = value.find('<');
  const std::size_t close = value.find('>', open);
  if (open != std::string_view::npos && close != std::string_view::npos)
    value = value.substr(open + 1, close - open - 1);
  std::string address = Lower(Trim(value));
  if (StartsWithNoCase(address, "mailto:")) address.erase(0, 7);
  return address;
}

bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

bool IsVcardFile(const std::filesystem::directory_entry& entry) {
  const std::string extension = Lower(entry.path().extension().string());
  return entry.is_regular_file() && (extension == ".vcf" || extension == ".vcard");
}

}  // namespace

const BookEntry* ContactBook::Find(std::string_view key) const {
  for (const BookEntry& entry : entries_)
    if (entry.key == key) return &entry;
  return nullptr;
}

// All cards are entered before any list is resolved, so a list may name a card that comes after
// it. lists points into cards, and cardEntries[c] is the entry of cards[c].
void ContactBook::AddCards(const std::vector<Vcard>& cards) {
  std::vector<PendingList> lists;
  std::vector<std::size_t> cardEntries;
  for (const Vcard& card : cards) cardEntries.push_back(AddCard(card, lists));
  for (const PendingList& list : lists) ResolveMembers(list);
  AddCategoryLists(cards, cardEntries);
}

// Address books that keep groups as categories export a contact's groups in
// its CATEGORIES: each category is a list holding its contacts in card order.
void ContactBook::AddCategoryLists(const std::vector<Vcard>& cards, const std::vector<std::size_t>& cardEntries) {
  std::vector<std::string> names;  // lower case, by list
  std::vector<std::size_t> lists;
  for (std::size_t c = 0; c < cards.size(); ++c) {
    if (entries_[cardEntries[c]].isList) continue;
    for (const VcardProperty& property : cards[c].properties) {
      if (property.name != "CATEGORIES") continue;
      for (const std::string& part : SplitComponents(property.value, ',')) {
        const std::string category = Trim(part);
        if (category.empty()) continue;
        const std::string lower = Lower(category);
        // Categories are matched without regard to case and the first spelling becomes the name:
        // "Kund" followed by "KUND" stays one list called "Kund".
        auto known = std::find(names.begin(), names.end(), lower);
        if (known == names.end()) {
          BookEntry list;
          list.key = "cat:" + lower;
          list.name = category;
          list.isList = true;
          names.push_back(lower);
          lists.push_back(entries_.size());
          entries_.push_back(std::move(list));
          uids_.emplace_back();
          mails_.emplace_back();
          known = names.end() - 1;
        }
        // Taken after the push_back above, which may move the entries. The check below keeps a
        // contact once per list, also when two cards share one entry.
        std::vector<std::size_t>& members = entries_[lists[static_cast<std::size_t>(known - names.begin())]].members;
        if (std::find(members.begin(), members.end(), cardEntries[c]) == members.end())
          members.push_back(cardEntries[c]);
      }
    }
  }
}

std::size_t ContactBook::AddCard(const Vcard& card, std::vector<PendingList>& lists) {
  const std::string uid = TextOf(card, "UID");
  BookEntry entry;
  // The UID keeps its case here, while uids_ holds the normalised form for references. A card
  // without a UID is keyed by its text.
  entry.key = uid.empty() ? "sum:" + Digest(card.text) : "uid:" + uid;
  // With a repeated key the first card wins and its index is returned; of the later card only the
  // categories are still used, in AddCategoryLists.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].key == entry.key) return i;
  entry.name = DisplayName(card);
  entry.isList = IsList(card);
  std::vector<std::string> mails;
  // Only contacts keep mail addresses. A list's EMAIL values name its members, and kept here they
  // could make MemberByMail find the list itself.
  if (!entry.isList) {
    ReadFaxNumbers(card, entry);
    for (const VcardProperty& property : card.properties)
      if (property.name == "EMAIL") mails.push_back(MailAddress(UnescapeText(property.value)));
  }
  if (entry.isList) lists.push_back({entries_.size(), &card});
  entries_.push_back(std::move(entry));
  uids_.push_back(uid.empty() ? std::string() : NormalisedUid(uid));
  mails_.push_back(std::move(mails));
  return entries_.size() - 1;
}

// vCard 4 and Apple lists name their members by MEMBER references; an
// Evolution list holds them as EMAIL values that may name the member's UID.
void ContactBook::ResolveMembers(const PendingList& list) {
  // Collected apart from the entry because a lookup may append to entries_ and move it; the index
  // list.entry stays valid.
  std::vector<std::size_t> members;
  for (const VcardProperty& property : list.card->properties) {
    const std::string value = Trim(UnescapeText(property.value));
    if (property.name == "MEMBER" || property.name == "X-ADDRESSBOOKSERVER-MEMBER") {
      members.push_back(MemberByReference(value));
    } else if (property.name == "EMAIL") {
      const std::vector<std::string> uid = property.Param("X-EVOLUTION-DEST-CONTACT-UID");
      const std::vector<std::string> name = property.Param("X-EVOLUTION-DEST-NAME");
      const std::string shown = name.empty() ? value : name.front();
      members.push_back(uid.empty() ? MemberByMail(MailAddress(value), shown) : MemberByUid(uid.front(), shown));
    }
  }
  entries_[list.entry].members = std::move(members);
}

std::size_t ContactBook::MemberByReference(std::string_view reference) {
  if (StartsWithNoCase(reference, "mailto:")) return MemberByMail(MailAddress(reference), reference.substr(7));
  return MemberByUid(reference, reference);
}

std::size_t ContactBook::MemberByUid(std::string_view uid, std::string_view fallbackName) {
  const std::string wanted = NormalisedUid(uid);
  // Entries without a UID hold an empty string in uids_ and are skipped, so an empty reference
  // matches none of them.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (!uids_[i].empty() && uids_[i] == wanted) return i;
  return Unlisted("ref:" + wanted, fallbackName);
}

// address must come from MailAddress, as those in mails_ do; the comparison is exact.
std::size_t ContactBook::MemberByMail(std::string_view address, std::string_view fallbackName) {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (std::find(mails_[i].begin(), mails_[i].end(), address) != mails_[i].end()) return i;
  return Unlisted("mailto:" + std::string(address), fallbackName);
}

// A member no card holds: a mail user of its own, without fax numbers.
std::size_t ContactBook::Unlisted(std::string key, std::string_view name) {
  // Lists naming the same unknown member share one entry. uids_ and mails_ get empty places for
  // it, so it is found again by key only.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].key == key) return i;
  BookEntry entry;
  entry.key = std::move(key);
  entry.name = Trim(name);
  entry.listed = false;
  entries_.push_back(std::move(entry));
  uids_.emplace_back();
  mails_.emplace_back();
  return entries_.size() - 1;
}

bool LoadContactBook(const std::string& path, ContactBook& book) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  if (std::filesystem::is_directory(path, error)) {
    for (const auto& entry : std::filesystem::directory_iterator(path, error))
      if (IsVcardFile(entry)) files.push_back(entry.path());
    // Directory order is unspecified, and with equal keys the first card wins, so sorting makes
    // the result repeatable.
    std::sort(files.begin(), files.end());
  } else {
    files.push_back(path);
  }
  std::vector<Vcard> cards;
  for (const auto& file : files) {
    std::string bytes;
    if (!ReadFile(file, bytes)) continue;
    std::vector<Vcard> read = ParseVcards(bytes);
    std::move(read.begin(), read.end(), std::back_inserter(cards));
  }
  if (cards.empty()) return false;
  book.AddCards(cards);
  return true;
}

// The input is a vCard file: its cards (line ends, folding, groups,
// quoted-printable, charsets) read into the contact book of the address-book
// providers, lists and categories resolved. Every list member must be an
// entry of the book and every key must name one entry only.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contact_book.h"
#include "vcard_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<Vcard> cards = ParseVcards(bytes);
  for (const Vcard& card : cards) {
    for (const VcardProperty& property : card.properties) {
      UnescapeText(property.value);
      SplitComponents(property.value);
      property.HasType("fax");
    }
  }
  ContactBook book;
  book.AddCards(cards);
  std::set<std::string> keys;
  for (const BookEntry& entry : book.entries()) {
    if (!keys.insert(entry.key).second) std::abort();
    for (std::size_t member : entry.members)
      if (member >= book.entries().size()) std::abort();
  }
  return 0;
}

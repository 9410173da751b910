// vCard files of the address books people export from, read into contacts
// and lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contact_book.h"

namespace {

// PROVIDER_FIXTURES is a string literal set by the build and names the folder of sample books.
std::string Fixture(const char* name) { return std::string(PROVIDER_FIXTURES) + "/" + name; }

// One line per entry: a contact's name and fax numbers by kind, a list's
// name and members, a member no card holds in brackets.
std::vector<std::string> Summary(const ContactBook& book) {
  std::vector<std::string> lines;
  for (const BookEntry& entry : book.entries()) {
    std::string line = entry.listed ? entry.name : "(" + entry.name + ")";
    if (entry.isList) {
      line += " =";
      // Members are indexes into the book's own entries, so a list can name an entry that comes
      // later, or itself.
      for (std::size_t member : entry.members) line += " [" + book.entries()[member].name + "]";
    }
    // The order of the letters must match the order of the fax array, whose index is the kind of
    // number; a number that is empty is left out of the line.
    const char* kinds[] = {" p:", " b:", " h:"};
    for (std::size_t kind = 0; kind < FaxKinds; ++kind)
      if (!entry.fax[kind].empty()) line += kinds[kind] + entry.fax[kind];
    lines.push_back(line);
  }
  return lines;
}

TEST(ContactBook, EachDialectGivesNamesFaxNumbersAndLists) {
  const struct {
    const char* file;
    std::vector<std::string> entries;
  } cases[] = {
      {"thunderbird.vcf",
       {"Åsa Lindqvist b:08-123 45 67", "Örjan Ström h:+46-31-98 76 54",
        "Styrelsen = [Åsa Lindqvist] [Örjan Ström] [kassor@exempel.se]", "(kassor@exempel.se)"}},
      {"google.vcf", {"Märta Ek b:040-55 66 77 h:040-12 34 56", "Göran Fax, Ljungby p:0372-12 34 5"}},
      {"outlook.vcf", {"Ingela Björk b:08-765 43 21 h:08-765 43 21", "Pär Åkesson p:018-22 33 44"}},
      {"apple.vcf", {"Lena Sjöberg b:+46 8 222 33 44", "Grannar = [Lena Sjöberg] [Grannar]"}},
      {"evolution.vcf", {"Östen Holm b:026-10 20 30", "Kören = [Östen Holm] [Ylva Berg]", "(Ylva Berg)"}},
      // CR CR LF line ends; groups kept as categories.
      {"shapes/iphone.vcf",
       {"Karin Nyström b:08-444 55 66", "Olle Lund h:0470-12 12 12", "Hantverkare = [Karin Nyström] [Olle Lund]",
        "Grannar = [Olle Lund]"}},
      // Groups on every line, BEGIN and END too; CR, LF and CR LF mixed.
      {"shapes/grupper.vcf", {"Stina Dahl h:0611-33 44 55", "Nils Berg b:019-66 77 88"}},
      // tel: URIs with parameters; values that are no numbers are read as
      // they stand (the import rejects them); categories differing in case.
      {"shapes/vcard4.vcf",
       {"Maja Svensson b:+46-8-123456 h:+46-31-55 55 55", "Fax som ord p:fax b:BusinessFaxPhone h:電話",
        "Kunder = [Maja Svensson] [Fax som ord]", "Styrelse, gamla = [Maja Svensson]"}},
  };
  for (const auto& c : cases) {
    ContactBook book;
    ASSERT_TRUE(LoadContactBook(Fixture(c.file), book)) << c.file;
    EXPECT_EQ(Summary(book), c.entries) << c.file;
  }
}

// A card with a UID gets the key "uid:" plus that value. The cards of google.vcf get "sum:" and
// sixteen more characters, 20 in all.
TEST(ContactBook, KeysComeFromTheUidElseFromTheCardAndStayTheSame) {
  ContactBook first, second;
  ASSERT_TRUE(LoadContactBook(Fixture("thunderbird.vcf"), first));
  EXPECT_EQ(first.entries()[0].key, "uid:3f2a1c4e-0b1d-4e8a-9c3f-1a2b3c4d5e6f");
  ASSERT_TRUE(LoadContactBook(Fixture("google.vcf"), first));
  // A second book reads the same file with nothing loaded before it. Looking up its key in the
  // first book, further down, shows that the key does not depend on what else a book holds or on
  // the position of the card.
  ASSERT_TRUE(LoadContactBook(Fixture("google.vcf"), second));
  const std::vector<BookEntry>& again = second.entries();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0].key.substr(0, 4), "sum:");
  EXPECT_EQ(again[0].key.size(), 20u);
  EXPECT_NE(again[0].key, again[1].key);
  // The same cards read twice into one book are one entry each.
  EXPECT_EQ(first.entries().size(), 4u + 2u);
  EXPECT_EQ(first.Find(again[0].key)->name, "Märta Ek");
}

TEST(ContactBook, AFolderIsReadFileByFileAndMembersMeetAcrossFiles) {
  ContactBook book;
  ASSERT_TRUE(LoadContactBook(PROVIDER_FIXTURES, book));
  // Eleven cards in five files, and two members no card holds.
  EXPECT_EQ(book.entries().size(), 13u);
  EXPECT_EQ(book.entries()[0].name, "Lena Sjöberg");
}

// Both a file that does not exist and one that exists but holds no cards must make the load return
// false.
TEST(ContactBook, WhatGivesNoCardIsNoBook) {
  ContactBook book;
  EXPECT_FALSE(LoadContactBook(Fixture("saknas.vcf"), book));
  EXPECT_FALSE(LoadContactBook(std::string(PROVIDER_FIXTURES) + "/../CMakeLists.txt", book));
}

TEST(VcardParser, FoldingEscapesAndEncodings) {
  const struct {
    const char* what;
    const char* card;
    const char* property;
    std::string value;
  } cases[] = {
      {"folded with a tab", "BEGIN:VCARD\nFN:Anna\n\t Berg\nEND:VCARD\n", "FN", "Anna Berg"},
      {"escapes", "BEGIN:VCARD\nFN:A\\, B\\; C\\\\D\\nE\nEND:VCARD\n", "FN", "A, B; C\\D\nE"},
      {"quoted-printable soft break", "BEGIN:VCARD\nFN;ENCODING=QUOTED-PRINTABLE:=C3=85=\nsa\nEND:VCARD\n", "FN",
       "Åsa"},
      {"CHARSET", "BEGIN:VCARD\nFN;CHARSET=ISO-8859-1:\xC5sa\nEND:VCARD\n", "FN", "Åsa"},
      {"8-bit without CHARSET is the code page", "BEGIN:VCARD\nFN:\xD6rjan\nEND:VCARD\n", "FN", "Örjan"},
      {"byte-order mark and a group",
       "\xEF\xBB\xBF"
       "BEGIN:VCARD\nitem1.FN:Bo\nEND:VCARD\n",
       "FN", "Bo"},
      {"CR CR LF line ends and folding", "BEGIN:VCARD\r\r\nFN:Anna\r\r\n  Berg\r\r\nEND:VCARD\r\r\n", "FN",
       "Anna Berg"},
      {"CR line ends and a soft break", "BEGIN:VCARD\rFN;ENCODING=QUOTED-PRINTABLE:=C3=85=\r\r\nsa\rEND:VCARD\r", "FN",
       "Åsa"},
      {"groups on BEGIN and END", "home.begin:vcard\nhome.fn:Bo\nhome.end:vcard\n", "FN", "Bo"},
      {"a nested card is passed over", "BEGIN:VCARD\nAGENT:\nBEGIN:VCARD\nFN:Inre\nEND:VCARD\nFN:Yttre\nEND:VCARD\n",
       "FN", "Yttre"},
  };
  for (const auto& c : cases) {
    const std::vector<Vcard> cards = ParseVcards(c.card);
    ASSERT_EQ(cards.size(), 1u) << c.what;
    const VcardProperty* property = cards[0].Find(c.property);
    ASSERT_NE(property, nullptr) << c.what;
    EXPECT_EQ(UnescapeText(property->value), c.value) << c.what;
  }
  EXPECT_EQ(SplitComponents("Berg;Anna\\;Lisa;;"), (std::vector<std::string>{"Berg", "Anna;Lisa", "", ""}));
  EXPECT_EQ(SplitComponents("Kunder,A\\, B", ','), (std::vector<std::string>{"Kunder", "A, B"}));
}

}  // namespace

// The automatic mode on the contact exports people have: each export's header
// row as its program writes it, a few contacts in its shapes (every field
// quoted, a street over two lines, numbers in paired type and value
// columns, several numbers in one field), written in each of the encodings
// such files come in. Each must give the same names and numbers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "plat/text.h"
#include "readers/csv_reader.h"
#include "records/source_type.h"
#include "support/scratch_folder.h"

namespace {

using Pair = std::pair<std::string, std::string>;

// One export as a program writes it and what must come of it. A contact names just the fields it
// fills; Utf8File writes the others empty. A key in contacts has to equal a header field letter
// for letter, since values are looked up by the header's names and one that matches none is never
// written.
struct Export {
  const char* what;
  char separator;
  bool quoteAll;  // every field in quotation marks
  const char* lineEnd;
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> contacts;  // header field to value, UTF-8
  std::vector<Pair> expected;                                // UTF-8
  // Contacts with no usable fax number, not empty numbers: Ylva Berg has 08-5 and an empty Fax
  // hem, both are expected as pairs, and the count stays 0.
  int rejected;
};

// Writes one value as a CSV field. Quotation marks go around it if all fields have them or if it
// holds a quotation mark, a line break or the separator, and a quotation mark inside is doubled:
// a"b becomes "a""b". The separator matters: Stina, jr is quoted in a file with commas and would
// stay bare in one with semicolons.
std::string Field(const std::string& value, char separator, bool quoteAll) {
  if (!quoteAll && value.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) return value;
  std::string quoted = "\"";
  for (const char c : value) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The file as UTF-8: the header, then each contact's fields in the header's order.
std::string Utf8File(const Export& e) {
  std::string file;
  // Appends one row to file. valueOf gives the text for a header field, so the same loop writes
  // the header, where it returns the name itself, and the contacts, and the columns can't get out
  // of step.
  const auto line = [&](const auto& valueOf) {
    for (std::size_t i = 0; i < e.header.size(); ++i) {
      if (i > 0) file += e.separator;
      file += Field(valueOf(e.header[i]), e.separator, e.quoteAll);
    }
    // The last row gets it too: the automatic mode does not read a last line without a line feed.
    file += e.lineEnd;
  };
  line([](const std::string& name) { return name; });
  for (const auto& contact : e.contacts)
    line([&](const std::string& name) {
      const auto value = contact.find(name);
      // A field the contact lacks becomes an empty one rather than being left out, so later values
      // stay under their own headers.
      return value == contact.end() ? std::string() : value->second;
    });
  return file;
}

// Goes by way of UTF-16 to the code page, where Ö is one byte instead of two. It makes both the
// Windows-1252 file and the names expected from every encoding.
std::string Ansi(const std::string& utf8) { return plat::WideToAnsi(plat::FromUtf8(utf8)); }

// Cuts at every comma, inside quotation marks too, and keeps empty fields: "a,b," gives "a", "b"
// and "". A list with quoted names has to go through Unquoted afterwards.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(list.substr(start, comma - start));
  fields.push_back(list.substr(start));
  return fields;
}

// The literals are joined into one string, so each but the last must end with its comma or two
// fields run into one. The numbers sit in Business Fax, Home Fax and Other Fax, and a contact's
// pairs are expected in that order of columns.
const std::vector<std::string> OutlookEnglish = Split(
    "Title,First Name,Middle Name,Last Name,Suffix,Company,Department,Job Title,Business Street,Business Street 2,"
    "Business Street 3,Business City,Business State,Business Postal Code,Business Country/Region,Home Street,"
    "Home Street 2,Home Street 3,Home City,Home State,Home Postal Code,Home Country/Region,Other Street,"
    "Other Street 2,Other Street 3,Other City,Other State,Other Postal Code,Other Country/Region,Assistant's Phone,"
    "Business Fax,Business Phone,Business Phone 2,Callback,Car Phone,Company Main Phone,Home Fax,Home Phone,"
    "Home Phone 2,ISDN,Mobile Phone,Other Fax,Other Phone,Pager,Primary Phone,Radio Phone,TTY/TDD Phone,Telex,"
    "Account,Anniversary,Assistant's Name,Billing Information,Birthday,Business Address PO Box,Categories,Children,"
    "Directory Server,E-mail Address,E-mail Type,E-mail Display Name,E-mail 2 Address,E-mail 2 Type,"
    "E-mail 2 Display Name,E-mail 3 Address,E-mail 3 Type,E-mail 3 Display Name,Gender,Government ID Number,Hobby,"
    "Home Address PO Box,Initials,Internet Free Busy,Keywords,Language,Location,Manager's Name,Mileage,Notes,"
    "Office Location,Organizational ID Number,Other Address PO Box,Priority,Private,Profession,Referred By,"
    "Sensitivity,Spouse,User 1,User 2,User 3,User 4,Web Page");

// Names such as "Fax, arbete" hold a comma, so this list has pieces of names, quotation marks
// included, and is no header until Unquoted has joined them.
const std::vector<std::string> OutlookSwedish = Split(
    "Titel,Förnamn,Mellannamn,Efternamn,Suffix,Företag,Avdelning,Befattning,\"Gatuadress, arbete\","
    "\"Gatuadress 2, arbete\",\"Ort, arbete\",\"Postnummer, arbete\",\"Land/region, arbete\",\"Gatuadress, hem\","
    "\"Ort, hem\",\"Postnummer, hem\",Assistentens telefon,\"Fax, arbete\",\"Telefon, arbete\",\"Telefon 2, arbete\","
    "Motringning,Biltelefon,Företagets växel,\"Fax, hem\",\"Telefon, hem\",ISDN,Mobiltelefon,Annan fax,"
    "Annan telefon,Personsökare,Primär telefon,Kategorier,E-postadress,E-posttyp,Visningsnamn för e-post,"
    "Anteckningar,Webbsida");

// No column is called fax here. A number counts as a fax number when the label paired with it says
// so: "Work Fax" in Phone 2 - Label makes Phone 2 - Value one. Its value "08-444 55 66 ::: 08-444
// 55 67" gives two pairs.
const std::vector<std::string> GoogleCurrent = Split(
    "First Name,Middle Name,Last Name,Phonetic First Name,Phonetic Middle Name,Phonetic Last Name,Name Prefix,"
    "Name Suffix,Nickname,File As,Organization Name,Organization Title,Organization Department,Birthday,Notes,Photo,"
    "Labels,E-mail 1 - Label,E-mail 1 - Value,Phone 1 - Label,Phone 1 - Value,Phone 2 - Label,Phone 2 - Value,"
    "Phone 3 - Label,Phone 3 - Value,Address 1 - Label,Address 1 - Formatted,Address 1 - Street,Address 1 - City,"
    "Address 1 - PO Box,Address 1 - Region,Address 1 - Postal Code,Address 1 - Country,Address 1 - Extended Address");

const std::vector<std::string> GoogleOlder = Split(
    "Name,Given Name,Additional Name,Family Name,Yomi Name,Given Name Yomi,Additional Name Yomi,Family Name Yomi,"
    "Name Prefix,Name Suffix,Initials,Nickname,Short Name,Maiden Name,Birthday,Gender,Location,Billing Information,"
    "Directory Server,Mileage,Occupation,Hobby,Sensitivity,Priority,Subject,Notes,Language,Photo,Group Membership,"
    "E-mail 1 - Type,E-mail 1 - Value,Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value,"
    "Address 1 - Type,Address 1 - Formatted,Address 1 - Street,Address 1 - City,Address 1 - Postal Code,"
    "Organization 1 - Type,Organization 1 - Name");

// The comma at the end matters: it gives an empty last field, so each row ends with a separator.
// Display Name goes before First Name and Last Name, which are joined when it is empty, as for Pär
// Åkesson.
const std::vector<std::string> ThunderbirdEnglish = Split(
    "First Name,Last Name,Display Name,Nickname,Primary Email,Secondary Email,Screen Name,Work Phone,Home Phone,"
    "Fax Number,Pager Number,Mobile Number,Home Address,Home Address 2,Home City,Home State,Home ZipCode,"
    "Home Country,Work Address,Work Address 2,Work City,Work State,Work ZipCode,Work Country,Job Title,Department,"
    "Organization,Web Page 1,Web Page 2,Birth Year,Birth Month,Birth Day,Custom 1,Custom 2,Custom 3,Custom 4,Notes,");

const std::vector<std::string> ThunderbirdSwedish = Split(
    "Förnamn,Efternamn,Visningsnamn,Smeknamn,Primär e-post,Sekundär e-post,Skärmnamn,Telefon arbete,Telefon hem,"
    "Faxnummer,Personsökare,Mobilnummer,Hemadress,Hemadress 2,Ort,Län,Postnummer,Land,Arbetsadress,"
    "Arbetsadress 2,Ort arbete,Län arbete,Postnummer arbete,Land arbete,Titel,Avdelning,Organisation,Webbsida 1,"
    "Webbsida 2,Födelseår,Födelsemånad,Födelsedag,Anpassad 1,Anpassad 2,Anpassad 3,Anpassad 4,Anteckningar,");

// The header fields of a split list lose the quotation marks the list needed.
std::vector<std::string> Unquoted(std::vector<std::string> fields) {
  std::vector<std::string> joined;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string field = fields[i];
    // A piece that opens with a quotation mark takes in the next ones, with the comma Split
    // removed, until one closes it; ++i keeps the outer loop from seeing them again. The two
    // pieces of "Fax, arbete" become one name this way. Each opening mark needs its closing one,
    // as nothing else ends the loop. The test for empty comes first because front() needs a
    // character.
    if (!field.empty() && field.front() == '"') {
      while (field.back() != '"') field += "," + fields[++i];
      field = field.substr(1, field.size() - 2);
    }
    joined.push_back(field);
  }
  return joined;
}

// Has to stay below the header lists: it copies them, and objects at namespace scope in one source
// file are initialised from top to bottom. First name comes before last name in the expected pairs
// whatever the order of the columns: the LibreOffice sheet with commas has Efternamn first and
// still gives "Östen Holm".
const Export Exports[] = {
    {"Outlook, English",
     ',',
     true,
     "\r\n",
     OutlookEnglish,
     {{{"First Name", "Anna"},
       {"Middle Name", "Maria"},
       {"Last Name", "Berg"},
       {"Business Fax", "08-123 45 67"},
       {"Other Fax", "+46 8 765 43 21"},
       {"Business Street", "Storgatan 1\r\nLgh 1102"},
       {"Business City", "Solna"}},
      {{"First Name", "Örjan"}, {"Last Name", "Åström"}, {"Home Fax", "031-22 33 44"}},
      {{"First Name", "Bo"}, {"Last Name", "Ek"}, {"Mobile Phone", "070-111 22 33"}}},
     {{"Anna Maria Berg", "08-1234567"}, {"Anna Maria Berg", "+4687654321"}, {"Örjan Åström", "031-223344"}},
     1},
    {"Outlook, Swedish",
     ',',
     true,
     "\r\n",
     Unquoted(OutlookSwedish),
     {{{"Förnamn", "Märta"},
       {"Efternamn", "Ek"},
       {"Fax, arbete", "040-55 66 77"},
       {"Fax, hem", "040-12 34 56"},
       {"Företag", "Ek & Söner, Malmö"}},
      {{"Förnamn", "Göran"}, {"Efternamn", "Lind"}, {"Annan fax", "0372-123 45"}}},
     {{"Märta Ek", "040-556677"}, {"Märta Ek", "040-123456"}, {"Göran Lind", "0372-12345"}},
     0},
    {"Google, current",
     ',',
     false,
     "\r\n",
     GoogleCurrent,
     {{{"First Name", "Karin"},
       {"Last Name", "Nyström"},
       {"Labels", "* myContacts ::: Kunder"},
       {"Phone 1 - Label", "Mobile"},
       {"Phone 1 - Value", "070-123 45 67"},
       {"Phone 2 - Label", "Work Fax"},
       {"Phone 2 - Value", "08-444 55 66 ::: 08-444 55 67"},
       {"Address 1 - Formatted", "Väg 2\nSundsvall"}},
      {{"First Name", "Olle"}, {"Phone 1 - Label", "Home Fax"}, {"Phone 1 - Value", "0470-12 12 12"}},
      {{"First Name", "Stina"}, {"Phone 1 - Label", "Work"}, {"Phone 1 - Value", "0611-33 44 55"}}},
     {{"Karin Nyström", "08-4445566"}, {"Karin Nyström", "08-4445567"}, {"Olle", "0470-121212"}},
     1},
    {"Google, older",
     ',',
     false,
     "\n",
     GoogleOlder,
     {{{"Name", "Lena Sjöberg"},
       {"Given Name", "Lena"},
       {"Family Name", "Sjöberg"},
       {"Group Membership", "* My Contacts"},
       {"Phone 1 - Type", "Mobile"},
       {"Phone 1 - Value", "070-9"},
       {"Phone 2 - Type", "Work Fax"},
       {"Phone 2 - Value", "+46 8 222 33 44"}},
      {{"Name", "Nils Berg"}, {"Phone 1 - Type", "Home Fax"}, {"Phone 1 - Value", "BusinessFaxPhone"}}},
     {{"Lena Sjöberg", "+4682223344"}},
     1},
    {"Thunderbird, English",
     ',',
     false,
     "\r\n",
     ThunderbirdEnglish,
     {{{"First Name", "Maja"},
       {"Last Name", "Svensson"},
       {"Display Name", "Maja Svensson (jobb)"},
       {"Fax Number", "018-22 33 44"}},
      {{"First Name", "Pär"}, {"Last Name", "Åkesson"}, {"Fax Number", "019-66 77 88"}},
      {{"Display Name", "Utan fax"}, {"Work Phone", "08-1"}}},
     {{"Maja Svensson (jobb)", "018-223344"}, {"Pär Åkesson", "019-667788"}},
     1},
    {"Thunderbird, Swedish",
     ',',
     false,
     "\r\n",
     ThunderbirdSwedish,
     {{{"Förnamn", "Åsa"},
       {"Efternamn", "Lindqvist"},
       {"Visningsnamn", "Åsa Lindqvist"},
       {"Faxnummer", "08-123 45 67"}},
      {{"Visningsnamn", "Östen Holm"}, {"Faxnummer", "fax"}}},
     {{"Åsa Lindqvist", "08-1234567"}},
     1},
    {"LibreOffice sheet, commas",
     ',',
     false,
     "\n",
     {"Efternamn", "Förnamn", "Telefon", "Telefax"},
     {{{"Efternamn", "Holm"}, {"Förnamn", "Östen"}, {"Telefax", "026-10 20 30"}},
      {{"Efternamn", "Dahl"}, {"Förnamn", "Stina, jr"}, {"Telefax", "0611-1"}}},
     {{"Östen Holm", "026-102030"}, {"Stina, jr Dahl", "0611-1"}},
     0},
    {"LibreOffice sheet, semicolons",
     ';',
     false,
     "\n",
     {"Namn", "Företag", "Fax arbete", "Fax hem"},
     {{{"Namn", "Ylva Berg"}, {"Företag", "Berg; Söner"}, {"Fax arbete", "08-5"}, {"Fax hem", ""}}},
     {{"Ylva Berg", "08-5"}, {"Ylva Berg", ""}},
     0},
};

TEST(ExportHeaders, EachExportGivesItsNamesAndNumbersInEveryEncoding) {
  // The reader is not told the encoding; for one export the calls differ in the bytes of the file
  // alone, so it has to find out by itself.
  const struct {
    const char* what;
    std::string (*encode)(const std::string&);
  } encodings[] = {
      {"UTF-8", [](const std::string& utf8) { return utf8; }},
      {"UTF-8 with byte-order mark", [](const std::string& utf8) { return "\xEF\xBB\xBF" + utf8; }},
      {"Windows-1252", Ansi},
  };
  for (const Export& e : Exports) {
    std::vector<Pair> expected;
    // Result names are in the code page whatever the file was in, so one expected list serves all
    // encodings. Numbers are plain ASCII and need no conversion.
    for (const auto& [name, number] : e.expected) expected.emplace_back(Ansi(name), number);
    for (const auto& encoding : encodings) {
      ScratchFolder dir;
      CsvCandidates candidates;
      ASSERT_EQ(
          LoadCsvCandidates(dir.write("kontakter.csv", encoding.encode(Utf8File(e))), SourceCsvAutomatic, candidates),
          0)
          << e.what << ", " << encoding.what;
      std::vector<Pair> pairs;
      for (const ShortRecord& r : candidates.records) pairs.emplace_back(r.name, r.faxNumber);
      EXPECT_EQ(pairs, expected) << e.what << ", " << encoding.what;
      EXPECT_EQ(candidates.rejected, e.rejected) << e.what << ", " << encoding.what;
    }
  }
}

}  // namespace

/*
 * Runs LoadCsvCandidates on small files and compares the result code, the name and number pairs
 * and the count of rejected lines. In automatic mode the reader finds the columns from the header,
 * so that test is a table of file texts and expected values. In mapped mode the load opens the
 * field map and waits for it, so a test first queues on StepUser what the user will click and then
 * loads. The checks on the dialog run inside those queued steps, the checks on the candidates
 * after the load has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "importer/importer_fixtures.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "readers/csv_reader.h"
#include "records/reader_results.h"
#include "records/source_type.h"
#include "resources/plovimp_ids.h"
#include "support/scratch_folder.h"
#include "support/user_scope.h"

namespace {

using Pair = std::pair<std::string, std::string>;

std::vector<Pair> Pairs(const CsvCandidates& candidates) {
  std::vector<Pair> pairs;
  for (const ShortRecord& r : candidates.records) pairs.emplace_back(r.name, r.faxNumber);
  return pairs;
}

TEST(CsvReader, AutomaticColumnsFromTheHeader) {
  const struct {
    const char* what;
    const char* file;
    int result;
    // Names are in the code page, not UTF-8: the bytes C3 85 in a file come out as C5. When the
    // result is an error the list is empty, even if good lines came before the bad one, as with
    // "Anna,1" ahead of an unclosed quotation mark.
    std::vector<Pair> candidates;
    // Counts lines without a usable number, whether or not they are listed. "Anna, [] ," is listed
    // with an empty number and counts 1; "Bo" under "Namn,Fax,Fax 2" ends before the fax columns,
    // so it counts 1 but gives no candidate. "Anna,1" under that header merely lacks the second
    // number and counts nothing.
    int rejected;
  } cases[] = {
      {"two fax columns",
       "Namn,Fax,Mobil fax\nAnna,08-1 23,070-4 56\n",
       0,
       {{"Anna", "08-123"}, {"Anna", "070-456"}},
       0},
      {"lower-case header", "namn,telefax\nBo,1\n", 0, {{"Bo", "1"}}, 0},
      {"blank before Namn: no exact match, but a display-name column",
       " Namn,Fax\nAnna,555\n",
       0,
       {{"Anna", "555"}},
       0},
      {"semicolon separator", "Namn;Foretag;Fax\nAnna;\"Berg, AB\";08123\n", 0, {{"Anna", "08123"}}, 0},
      {"a comma outside quotes keeps the comma", "Namn,Fax;Mobil\nAnna,08;1\n", 0, {{"Anna", "08;1"}}, 0},
      {"UTF-8 into the code page",
       "Namn;Fax\n\xC3\x85sa \xC3\x96"
       "berg;08-1\n",
       0,
       {{"\xC5sa \xD6"
         "berg",
         "08-1"}},
       0},
      {"byte-order mark", "\xEF\xBB\xBFNamn,Fax\nBo,1\n", 0, {{"Bo", "1"}}, 0},
      {"quoted name", "Namn,Fax\n\"Berg, \"\"Anna\"\"\",555\n", 0, {{"Berg, \"Anna\"", "555"}}, 0},
      {"name trimmed, brackets, cut to 30",
       "NAMN,FAX\n  [Anna] Berg med ett mycket l\xE5ngt namn  ,1\n",
       0,
       {{"(Anna) Berg med ett mycket l\xE5n", "1"}},
       0},
      {"number cut to 30",
       "Namn,Fax\nA,1234567890 1234567890 1234567890 99\n",
       0,
       {{"A", "123456789012345678901234567890"}},
       0},
      {"last line without line feed is not read", "Namn,Fax\nAnna,1\nBo,2", 0, {{"Anna", "1"}}, 0},
      {"empty numbers listed and rejected, empty lines skipped",
       "Namn,Fax\nAnna, [] ,\n\nBo,2\n",
       0,
       {{"Anna", ""}, {"Bo", "2"}},
       1},
      {"fax values that are no numbers are rejected",
       "Namn,Fax\nAnna,Work Fax\nBo,BusinessFaxPhone\nC,?????????\nD,+46 8-FAX 1\n",
       0,
       {{"Anna", ""}, {"Bo", ""}, {"C", ""}, {"D", "+468-FAX1"}},
       3},
      {"short line misses a fax column", "Namn,Fax,Fax 2\nAnna,1\nBo\n", 0, {{"Anna", "1"}}, 1},
      {"carriage returns and leading empty lines", "\r\n\r\nNamn,Fax\r\nAnna,1\r\n", 0, {{"Anna", "1"}}, 0},
      {"only a header", "Namn,Fax\n", 0, {}, 0},
      {"no fax column", "Namn,Telefon\nAnna,1\n", ReaderNoFaxColumn, {}, 0},
      {"a quoted field over two lines",
       "Namn,Adress,Fax\n\"Anna\",\"Storgatan 1\nLgh 1102\",08-1\nBo,x,2\n",
       0,
       {{"Anna", "08-1"}, {"Bo", "2"}},
       0},
      {"line breaks in a quoted name become blanks",
       "Namn,Fax\r\n\"Anna\r\nBerg\",08-1\r\n\"C\n\nD\",2\n",
       0,
       {{"Anna Berg", "08-1"}, {"C  D", "2"}},
       0},
      {"a note over two lines after the columns read",
       "Namn,Fax,Not\nAnna,1,\"a\nb\"\nBo,2,c,d\n",
       0,
       {{"Anna", "1"}, {"Bo", "2"}},
       0},
      {"an unclosed quotation mark after the columns read", "Namn,Fax,Not\nAnna,1,x,\"y\n", ReaderInvalidCsv, {}, 0},
      {"a quoted field that no line closes", "Namn,Fax\nAnna,1\n\"Bo\n,2\n", ReaderInvalidCsv, {}, 0},
      {"unclosed quotation mark in a data line", "Namn,Fax\nAnna,1\n\"Bo,2\n", ReaderInvalidCsv, {}, 0},
      {"unclosed quotation mark in the header", "\"Namn,Fax\nAnna,1\n", ReaderInvalidCsv, {}, 0},
  };
  for (const auto& c : cases) {
    ScratchFolder dir;
    CsvCandidates candidates;
    EXPECT_EQ(LoadCsvCandidates(dir.write("in.csv", c.file), SourceCsvAutomatic, candidates), c.result) << c.what;
    EXPECT_EQ(Pairs(candidates), c.candidates) << c.what;
    EXPECT_EQ(candidates.rejected, c.rejected) << c.what;
  }
}

TEST(CsvReader, NamesTheCodePageCannotHoldAreNotedOnce) {
  ScratchFolder dir;
  CsvCandidates candidates;
  // Ł (C5 81, U+0141) has no place in the code page, Å (C3 85) has. The first line holds two
  // numbers, so its name appears in two candidates, yet it must be noted once.
  const std::string file = "Namn,Fax,Fax 2\n\xC5\x81ukasz Nowak,1,2\n\xC3\x85sa,3\n";
  EXPECT_EQ(LoadCsvCandidates(dir.write("in.csv", file), SourceCsvAutomatic, candidates), 0);
  EXPECT_EQ(Pairs(candidates), (std::vector<Pair>{{"?ukasz Nowak", "1"}, {"?ukasz Nowak", "2"}, {"\xC5sa", "3"}}));
  EXPECT_EQ(candidates.unfitNames, std::vector<std::u16string>{u"\u0141ukasz Nowak"});
}

TEST(CsvReader, FilesThatCannotBeRead) {
  ScratchFolder dir;
  CsvCandidates candidates;
  EXPECT_EQ(LoadCsvCandidates(dir.wideFile("missing.csv"), SourceCsvAutomatic, candidates), ReaderCannotOpen);
  EXPECT_EQ(LoadCsvCandidates(dir.write("empty.csv", ""), SourceCsvAutomatic, candidates), ReaderNothingRead);
}

class FieldMapTest : public ::testing::Test {
 protected:
  // Returns once the dialog has been closed, so the steps for it must be queued on user
  // beforehand.
  int Load(CsvCandidates& candidates) {
    return LoadCsvCandidates(FixturePath("kontakter.csv"), SourceCsvMapped, candidates);
  }
  // Must stand before scope, which is built from it: members are built in the order declared and
  // destroyed in reverse, so user outlives the scope.
  plat::StepUser user;
  UserScope scope{user};
};

constexpr int FieldList = IDC_FIELD_LIST, NameField = IDC_MAPPED_NAME, NameButton = IDC_MAP_NAME,
              FaxButton = IDC_MAP_FAX, FaxField = IDC_MAPPED_FAX, AddName = IDC_ADD_NAME, AddFax = IDC_ADD_FAX;

TEST_F(FieldMapTest, MappedColumnsGiveTheCandidates) {
  user.onDialog(IDD_FIELD_MAP, [](plat::Wnd d) {
    EXPECT_EQ(plat::ToUtf8(plat::inspect::Caption(d)), "CSV-import - " + plat::ToUtf8(FixturePath("kontakter.csv")));
    EXPECT_EQ(plat::inspect::Items(d, FieldList),
              (std::vector<std::u16string>{u"Förnamn", u"Ort", u"Telefax", u"Mobil"}));
    // The first field is selected when the map opens, so the click on the name button below maps
    // Förnamn without a selection made first.
    EXPECT_EQ(plat::inspect::Selection(d, FieldList), std::vector<int>{0});
    plat::user::Click(d, NameButton);
    EXPECT_EQ(plat::inspect::Text(d, NameField), u"Förnamn");
    // The button works both ways: once its mapping has a field, the next click takes the mapping
    // away.
    EXPECT_EQ(plat::inspect::Text(d, NameButton), u"AvMappa");
    plat::user::Select(d, FieldList, {2});
    plat::user::Click(d, FaxButton);
    EXPECT_EQ(plat::inspect::Text(d, FaxField), u"Telefax");
    plat::user::Click(d, plat::IDOK);
  });
  CsvCandidates candidates;
  EXPECT_EQ(Load(candidates), 0);
  // A cancelled map also returns 0, so this flag is what tells the two outcomes apart.
  EXPECT_FALSE(candidates.cancelled);
  // The literal is split after \xD6 because b and e are hexadecimal digits and would be read as
  // part of the escape. Bo has no usable number: he is listed with an empty one and is the one
  // line rejected.
  EXPECT_EQ(Pairs(candidates), (std::vector<Pair>{{"Anna \xD6"
                                                   "berg",
                                                   "08-123"},
                                                  {"Bo", ""},
                                                  {"Cecilia", "0921-7"}}));
  EXPECT_EQ(candidates.rejected, 1);
}

TEST_F(FieldMapTest, MappingTheNameFieldToTheFaxUnmapsTheName) {
  user.onDialog(IDD_FIELD_MAP, [](plat::Wnd d) {
    plat::user::Select(d, FieldList, {2});
    plat::user::Click(d, NameButton);
    // Field 2 is still selected. A field belongs to one mapping at a time, so giving it to the fax
    // number empties the name.
    plat::user::Click(d, FaxButton);
    EXPECT_EQ(plat::inspect::Text(d, NameField), u"");
    EXPECT_EQ(plat::inspect::Text(d, NameButton), u"Mappa till");
    EXPECT_EQ(plat::inspect::Text(d, FaxButton), u"AvMappa");
    plat::user::Click(d, FaxButton);  // and back
    EXPECT_EQ(plat::inspect::Text(d, FaxField), u"");
    EXPECT_EQ(plat::inspect::Text(d, FaxButton), u"Mappa till");
    // Two clicks have left the fax unmapped; it is mapped once more because OK is refused without
    // a fax field.
    plat::user::Click(d, FaxButton);
    plat::user::Click(d, plat::IDOK);
  });
  CsvCandidates candidates;
  EXPECT_EQ(Load(candidates), 0);
  // A name mapping is not required: the records come with empty names.
  EXPECT_EQ(Pairs(candidates), (std::vector<Pair>{{"", "08-123"}, {"", ""}, {"", "0921-7"}}));
}

// A name of several fields, joined in the order they were added; several
// fax fields, a candidate for each number a line has. A field added to the
// one mapping leaves the other.
TEST_F(FieldMapTest, SeveralNameAndFaxFieldsAreMappedInTheOrderAdded) {
  user.onDialog(IDD_FIELD_MAP, [](plat::Wnd d) {
    plat::user::Select(d, FieldList, {2});
    plat::user::Click(d, NameButton);
    plat::user::Select(d, FieldList, {0});
    plat::user::Click(d, AddName);
    plat::user::Select(d, FieldList, {1});
    plat::user::Click(d, AddName);
    EXPECT_EQ(plat::inspect::Text(d, NameField), u"Last Name + First Name + Middle Name");
    plat::user::Click(d, AddFax);
    EXPECT_EQ(plat::inspect::Text(d, NameField), u"Last Name + First Name");
    EXPECT_EQ(plat::inspect::Text(d, FaxField), u"Middle Name");
    EXPECT_EQ(plat::inspect::Text(d, FaxButton), u"AvMappa");
    // Field 1 is still selected and goes back to the end of the name. The fax mapping loses its
    // last field by this, so its button offers to map again.
    plat::user::Click(d, AddName);
    EXPECT_EQ(plat::inspect::Text(d, FaxField), u"");
    EXPECT_EQ(plat::inspect::Text(d, FaxButton), u"Mappa till");
    // Other Fax (5) is added before Home Fax (4) to make the order of adding differ from that of
    // the columns.
    for (const int field : {3, 5, 4}) {
      plat::user::Select(d, FieldList, {field});
      plat::user::Click(d, AddFax);
    }
    EXPECT_EQ(plat::inspect::Text(d, FaxField), u"Business Fax + Other Fax + Home Fax");
    plat::user::Click(d, plat::IDOK);
  });
  ScratchFolder dir;
  const std::u16string path = dir.write("outlook.csv",
                                        "First Name,Middle Name,Last Name,Business Fax,Home Fax,Other Fax\r\n"
                                        "Anna,Maria,Berg,08-1,,08-3\r\nBo,,Ek,,,\r\n,,Solo,031-5,031-6,\r\n");
  CsvCandidates candidates;
  EXPECT_EQ(LoadCsvCandidates(path, SourceCsvMapped, candidates), 0);
  // Empty name parts leave no blank behind, so the last line gives just "Solo". With several fax
  // fields an empty one gives no candidate, so Bo is missing here and shows up in the rejected
  // count alone.
  EXPECT_EQ(Pairs(candidates),
            (std::vector<Pair>{
                {"Berg Anna Maria", "08-1"}, {"Berg Anna Maria", "08-3"}, {"Solo", "031-5"}, {"Solo", "031-6"}}));
  EXPECT_EQ(candidates.rejected, 1);
}

TEST_F(FieldMapTest, OkWithoutAFaxColumnWarnsAndCancelGivesNothing) {
  // The steps are used up in this order: the first map, the answer to the warning, then the map
  // again after it.
  user.onDialog(IDD_FIELD_MAP,
                [](plat::Wnd d) {
                  plat::user::Click(d, NameButton);
                  plat::user::Click(d, plat::IDOK);
                })
      .answer(plat::IDOK)
      .onDialog(IDD_FIELD_MAP, [](plat::Wnd d) { plat::user::Click(d, plat::IDCANCEL); });
  CsvCandidates candidates;
  EXPECT_EQ(Load(candidates), 0);
  EXPECT_TRUE(candidates.cancelled);
  EXPECT_TRUE(candidates.records.empty());
  const auto& boxes = plat::TheJournal().messageBoxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"Du måste mappa minst ett fält till faxnumret.");
  EXPECT_EQ(boxes[0].caption, u"CSV-import");
  EXPECT_EQ(boxes[0].type & plat::MB_ICONMASK, plat::MB_ICONWARNING);
}

}  // namespace

// plovbook's group commands by the group dialog's rules, and the entry's
// communication mode shown by its name.
#include <gtest/gtest.h>

#include <string>

#include "plovbook_runner.h"
#include "support/file_bytes.h"
#include "support/phonebook_records.h"

namespace {

// Gives every test the same book: three entries and one group that already holds Bo. Record bytes
// are WINDOWS-1252, so the group name is written with \xE4, while arguments and expected output
// are UTF-8.
class PlovbookGroups : public Plovbook {
 protected:
  void SetUp() override {
    WriteBytes(windowsDir.wideFile("bok.TFD"),
               Phonebook(EntryRecord("Anna", "555") + EntryRecord("Bo", "08-1") + EntryRecord("Cecilia", "031-2") +
                         GroupRecord("S\xE4lj", {{"Bo", "08-1"}})));
  }
  std::string Members(const std::string& group) { return Plov({"members", File("bok.TFD"), group}).out; }
};

TEST_F(PlovbookGroups, MakesAGroupAndChangesItsMembers) {
  // Members by their lines in any case, a group's members through it, each once.
  Outcome made = Plov({"group", "add", File("bok.TFD"), " Kontor ", "anna <555>", "[Sälj]", "Bo <08-1>"});
  ASSERT_EQ(made.status, 0) << made.err << made.out;
  // The blanks around Kontor are dropped, and the new group comes after the records already in the
  // file.
  EXPECT_EQ(Plov({"list", File("bok.TFD")}).out, "Anna <555>\nBo <08-1>\nCecilia <031-2>\n[Sälj]\n[Kontor]\n");
  // The line anna <555> finds Anna and is listed as her entry spells it. [Sälj] brings in Bo, so
  // naming Bo again adds nothing.
  EXPECT_EQ(Members("Kontor"), "Anna <555>\nBo <08-1>\n");

  // The group may be named in brackets and in another letter case. Anna is already a member: she
  // is passed over without an error and keeps her place, while Cecilia goes last.
  EXPECT_EQ(Plov({"group", "add-member", File("bok.TFD"), "[kontor]", "Cecilia <031-2>", "Anna <555>"}).status, 0);
  EXPECT_EQ(Members("Kontor"), "Anna <555>\nBo <08-1>\nCecilia <031-2>\n");
  EXPECT_EQ(Plov({"group", "remove-member", File("bok.TFD"), "Kontor", "Bo <08-1>"}).status, 0);
  EXPECT_EQ(Members("Kontor"), "Anna <555>\nCecilia <031-2>\n");
  EXPECT_EQ(Plov({"group", "add", File("bok.TFD"), "Tom"}).status, 0);  // a group may have no members
  EXPECT_EQ(Members("Tom"), "");

  // Deleting a group removes its own record only; Anna and Cecilia, its members, stay in the book.
  EXPECT_EQ(Plov({"group", "delete", File("bok.TFD"), "Kontor"}).status, 0);
  EXPECT_EQ(Plov({"list", File("bok.TFD")}).out, "Anna <555>\nBo <08-1>\nCecilia <031-2>\n[Sälj]\n[Tom]\n");
}

// Status 1 is a refusal, whose message starts with the caption of the matching dialog; status 2 is
// a command line that is not understood, and its error text is not compared. In either case the
// file must keep its bytes.
TEST_F(PlovbookGroups, RefusesWhatTheDialogRefusesAndLeavesTheFile) {
  const std::string before = ReadBytes(windowsDir.wideFile("bok.TFD"));
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const std::string missingEntry =
      "Namn: Nils\nFaxnr: 9\n\nDatabasfel.\nDet går inte att hitta den enskilda posten i "
      "faxbokens datafil - " +
      File("bok.TFD") + "\n";
  // Rows leave out the book's path, which the loop puts in. SÄLJ is refused because names are
  // compared without regard to case, Ä included.
  const Case cases[] = {
      {{"add", "SÄLJ"},
       1,
       "Ny gruppost: Gruppnamnet finns redan i den aktuella faxbokens datafil.\nAnge ett annat namn.\n"},
      {{"add", "  "}, 1, "Ny gruppost: Ange ett gruppnamn.\n"},
      {{"add", "A]b"}, 1, "Ny gruppost: Ogiltigt värde för GRUPP: tecknet \"]\" är inte tillåtet.\n"},
      {{"add", "Ny", "Nils <9>"}, 1, "Ny gruppost: " + missingEntry},
      {{"add", "Ny", "[Ingen]"},
       1,
       "Ny gruppost: Grupp: Ingen\n\nDatabasfel.\nDet går inte att hitta gruppen i faxbokens datafil - " +
           File("bok.TFD") + "\n"},
      {{"add-member", "Sälj", "[Sälj]"},
       1,
       "Redigera gruppegenskaper: Grupp: Sälj\n\nEn grupp kan inte vara medlem i sig själv.\n"},
      {{"add-member", "Sälj", "Nils <9>"}, 1, "Redigera gruppegenskaper: " + missingEntry},
      {{"remove-member", "Sälj", "Anna <555>"},
       1,
       "Redigera gruppegenskaper: Namn: Anna\nFaxnr: 555\n\nPosten är inte medlem i gruppen.\n"},
      {{"delete", "Ingen"},
       1,
       "Ta bort poster från faxbok: Grupp: Ingen\n\nDatabasfel.\nDet går inte att hitta gruppen i faxbokens datafil "
       "- " +
           File("bok.TFD") + "\n"},
      {{"add-member", "Sälj"}, 2, ""},
      {{"move", "Sälj"}, 2, ""},
  };
  for (const Case& c : cases) {
    // The book goes between the action and its operands: {"add", "Ny", "Nils <9>"} runs as group
    // add, the book, Ny, Nils <9>.
    std::vector<std::string> args{"group", c.args[0], File("bok.TFD")};
    args.insert(args.end(), c.args.begin() + 1, c.args.end());
    const Outcome run = Plov(args);
    EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args[1];
    if (c.status == 1) {
      EXPECT_EQ(run.err, c.err) << c.args[0] << " " << c.args[1];
    }
    // Checked after each row, so a row that did write is named in the failure, and each row is
    // known to start from the same book.
    EXPECT_EQ(ReadBytes(windowsDir.wideFile("bok.TFD")), before) << c.args[0] << " " << c.args[1];
  }
}

TEST_F(Plovbook, ShowNamesTheCommunicationMode) {
  // The last row is a value with no name of its own, which is shown as the number itself with a
  // remark.
  const std::pair<const char*, const char*> modes[] = {
      {"0", "G3 auto"}, {"1", "F4800"}, {"2", "G4 auto"}, {"7", "7 (okänt läge)"}};
  for (const auto& [mode, name] : modes) {
    // \3 ends each field, and the mode follows two fields holding 0, an empty one and another 0.
    // The literals are split because \3 directly before a 0 would be read as the single octal
    // escape \30.
    WriteBytes(windowsDir.wideFile("bok.TFD"), Phonebook(EntryRecord("Anna", "555",
                                                                     std::string(4, '\3') +
                                                                         "0\3"
                                                                         "0\3"
                                                                         "\3"
                                                                         "0\3" +
                                                                         mode + "\3\3\3\3\3")));
    const Outcome show = Plov({"show", File("bok.TFD"), "Anna <555>"});
    EXPECT_NE(show.out.find(std::string("Kommunikationsläge: ") + name + "\n"), std::string::npos)
        << mode << ": " << show.out << show.err;
  }
}

}  // namespace

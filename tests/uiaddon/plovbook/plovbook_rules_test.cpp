// plovbook's rough edges: creating a phonebook, values the entry dialog
// would refuse, and records that are not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plat/system.h"
#include "plovbook_runner.h"
#include "support/file_bytes.h"
#include "support/phonebook_records.h"

namespace {

// A phonebook without records is this header line alone, so whole files can be compared with it.
const std::string EmptyPhonebook = "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n";

// Adding never creates the book: the first call fails, leaves no file behind and names the command
// to run. The same call succeeds once that command has been run.
TEST_F(Plovbook, NewCreatesAPhonebookAndAddSaysHowWhenItIsMissing) {
  const Outcome add = Plov({"add", File("bok.TFD"), "--name", "Anna", "--number", "555"});
  EXPECT_EQ(add.status, 1);
  EXPECT_EQ(add.err, "Ny enskild post: Faxbokens datafil hittades inte - " + File("bok.TFD") +
                         "\nSkapa den med: plovbook new " + File("bok.TFD") + "\n");
  EXPECT_FALSE(plat::FileExists(windowsDir.wideFile("bok.TFD")));

  const Outcome created = Plov({"new", File("bok")});  // the extension is added
  EXPECT_EQ(created.status, 0) << created.err;
  EXPECT_EQ(ReadBytes(windowsDir.wideFile("bok.TFD")), EmptyPhonebook);
  EXPECT_EQ(Plov({"add", File("bok.TFD"), "--name", "Anna", "--number", "555"}).status, 0);

  // There is nobody to answer the dialog's question about replacing, so its text serves as the
  // error and the answer counts as no. The list below shows that Anna survived.
  const Outcome again = Plov({"new", File("bok.TFD")});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "Nytt: " + File("bok.TFD") + "\nFilen finns redan. Vill du ersätta den?\n");
  EXPECT_EQ(Plov({"list", File("bok.TFD")}).out, "Anna <555>\n");

  const Outcome check = Plov({"check", File("saknas.TFD")});
  EXPECT_EQ(check.status, 1);
  // The result word goes to standard output for scripts, the explanation to standard error.
  EXPECT_EQ(check.out, "CannotOpen\n");
  EXPECT_EQ(check.err, "Öppna: Faxbokens datafil hittades inte - " + File("saknas.TFD") + "\n");

  const Outcome help = Plov({"--help"});
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 can match only at the start, so this asks whether the help begins with
  // the usage line.
  EXPECT_EQ(help.out.rfind("användning: plovbook new FIL\n", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
}

TEST_F(Plovbook, AddAppliesTheEntryDialogsRulesAndNamesTheRefusedCharacter) {
  // A row gives one option a value. Its neighbours matter: 31 letters is the shortest name beyond
  // the limit of 30, and the control character is a literal of its own because \x01 followed by 1
  // would be read as one longer hex escape.
  struct Case {
    std::string option, value;
    std::string refusal;  // after "Ogiltigt värde för OPTION: "; empty: accepted
  } cases[] = {
      {"--number", "08 123", ""},  // blanks dropped as the dialog drops them
      {"--number", "12,3", "tecknet \",\" är inte tillåtet."},
      {"--number",
       "\x01"
       "1",
       "tecknet U+0001 är inte tillåtet."},
      {"--phone", "08-555 12\t34", ""},
      {"--phone", "08[1]", "tecknet \"[\" är inte tillåtet."},
      {"--number", "08-123ab", ""},  // raised as the dialog does
      {"--name", "A[b]", "tecknet \"[\" är inte tillåtet."},
      {"--name", "Łukasz", "tecknet \"Ł\" finns inte i teckentabellen WINDOWS-1252."},
      {"--company", "Żabka AB", "tecknet \"Ż\" finns inte i teckentabellen WINDOWS-1252."},
      {"--email", "王@example.se", "tecknet \"王\" finns inte i teckentabellen WINDOWS-1252."},
      {"--note", "glad 😀", "tecknet \"😀\" finns inte i teckentabellen WINDOWS-1252."},
      {"--name", std::string(31, 'x'), "högst 30 tecken."},
      {"--company", "Café Åre", ""},
  };
  WriteBytes(windowsDir.wideFile("bok.TFD"), EmptyPhonebook);
  // Counts the accepted rows and also makes the names P0, P1 and so on. Accepted rows thus never
  // collide as duplicates, and a refused row leaves its number to the next one.
  int added = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + " " + c.value);
    std::vector<std::string> args = {"add", File("bok.TFD"), "--name", "P" + std::to_string(added), "--number", "1"};
    // From index 2 the arguments are option and value in turn, so the row's value replaces the
    // default name or number. Other options have no default to replace and are appended below.
    for (std::size_t i = 2; i < args.size(); i += 2)
      if (args[i] == c.option) args[i + 1] = c.value;
    if (c.option != "--name" && c.option != "--number") args.insert(args.end(), {c.option, c.value});
    const Outcome run = Plov(args);
    if (c.refusal.empty()) {
      EXPECT_EQ(run.status, 0) << run.err;
      ++added;
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "Ny enskild post: Ogiltigt värde för " + c.option + ": " + c.refusal + "\n");
    }
  }
  // Four rows are accepted: 08 123 is stored as 08123, the phone and company rows keep the default
  // number 1, and 08-123ab becomes 08-123AB. No refused row left an entry.
  EXPECT_EQ(Plov({"list", File("bok.TFD")}).out, "P0 <08123>\nP1 <1>\nP2 <08-123AB>\nP3 <1>\n");
}

TEST_F(Plovbook, DeleteAndMembersOfWhatIsNotThereFail) {
  const std::string bytes = Phonebook(EntryRecord("Anna", "555") + GroupRecord("G", {{"Anna", "555"}}));
  WriteBytes(windowsDir.wideFile("bok.TFD"), bytes);
  const std::string book = File("bok.TFD");
  // Builds the message for an entry that is not found; name and number come from the line in the
  // argument, split at the angle brackets.
  const auto missingEntry = [&](const std::string& name, const std::string& number) {
    return "Ta bort poster från faxbok: Namn: " + name + "\nFaxnr: " + number +
           "\n\nDatabasfel.\nDet går inte att hitta den enskilda posten i faxbokens datafil - " + book + "\n";
  };
  // The caption is a parameter because delete and members report the same missing group under
  // different dialogs' names.
  const auto missingGroup = [&](const std::string& caption) {
    return caption + ": Grupp: Ingen\n\nDatabasfel.\nDet går inte att hitta gruppen i faxbokens datafil - " + book +
           "\n";
  };
  // Anna <556> is the telling row: the name exists with another number, and both must match for an
  // entry to be found.
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"delete", book, "Bo <1>"}, missingEntry("Bo", "1")},
      {{"delete", book, "Anna <556>"}, missingEntry("Anna", "556")},
      {{"delete", book, "[Ingen]"}, missingGroup("Ta bort poster från faxbok")},
      {{"members", book, "Ingen"}, missingGroup("Redigera gruppegenskaper")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[2]);
    const Outcome run = Plov(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(ReadBytes(windowsDir.wideFile("bok.TFD")), bytes);
  }
  EXPECT_EQ(Plov({"members", book, "[g]"}).out, "Anna <555>\n");
  // The group goes first and leaves Anna's entry in place; deleting that as well must bring the
  // file back to the bare header.
  EXPECT_EQ(Plov({"delete", book, "[g]"}).status, 0);
  EXPECT_EQ(Plov({"delete", book, "ANNA <555>"}).status, 0);
  EXPECT_EQ(ReadBytes(windowsDir.wideFile("bok.TFD")), EmptyPhonebook);
}

}  // namespace

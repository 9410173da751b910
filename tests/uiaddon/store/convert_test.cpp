/*
 * Writes phonebooks in the two older text formats to the fixture's directory, converts them, and
 * compares the resulting bytes with a phonebook in the current format. Some tests call
 * ConvertOldPhonebook directly with a version status; others go through AskConvertPhonebook, which
 * first puts questions to the user. Those answers are queued in user_ before the call and used up
 * in order, and the boxes and file dialogs shown are checked afterwards. Conversions work with
 * window_ and its scratch list, which are shared by the cases within a test.
 */
#include <gtest/gtest.h>

#include "phonebook_fixture.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_convert.h"
#include "store/phonebook_store.h"

namespace {

using Status = PhonebookStatus;

class Convert : public PhonebookTest {};

// Fields 7 onward of an old member line, up to the mailbox password, in the
// old file's separator.
std::string Rest(char separator) {
  std::string rest;
  // A separator follows every field, the empty ones too, so '|' gives "0|0||0|0|||".
  for (const char* field : {"0", "0", "", "0", "0", "", ""}) rest += std::string(field) + separator;
  return rest;
}

// The company's closing separator and three empty fields complete the first six, and Rest supplies
// the seventh onward. \1 opens the record and \4 closes it.
std::string NewEntry(const std::string& name, const std::string& number, const std::string& company = "") {
  return "\1" + name + "\3" + number + "\3" + company + "\3\3\3\3" + Rest('\3') + "\4";
}

TEST_F(Convert, BothOldVersionsBecomeRecordsWithoutDuplicates) {
  struct Case {
    const char* what;
    std::string old;
  };
  const std::string r1 = Rest('\3'), r0 = Rest('|');
  // Both inputs hold the same four groups and mix \r\n with bare \n; the second also ends without
  // a line end. Names and numbers stand in separate literals because "\3555" would be read as the
  // octal escape \355 followed by a 5.
  const Case cases[] = {
      {"version 1000", std::string("LORIM_TESK_TYBO_FAX_DATA_FILE_1000\r\n") +
                           "\1S\xE4lj\2\r\n"
                           "2\r\n"
                           "Anna\3"
                           "555\3"
                           "AB\3\3\3\3" +
                           r1 +
                           "\r\n"
                           "Bo [x]\3"
                           "[7]\3\3\3\3\3" +
                           r1 +
                           "\r\n"
                           "\1Tv\xE5 [2]\2\n"
                           "1\n"
                           "ANNA\3"
                           "555\3\3\3\3\3" +
                           r1 +
                           "\n"
                           "\1K\xF6\2\r\n"
                           "1\r\n"
                           "Nys\xE5\3"
                           "3\3\3\3\3\3" +
                           r1 +
                           "\r\n"
                           "\1Tom\2\r\n"
                           "0\r\n"},
      {"version 0000", std::string("LORIM_TESK_TYBO_FAX_DATA_FILE_0000\r\n") +
                           "{S\xE4lj}\r\n"
                           "2\r\n"
                           "Anna|555|AB||||" +
                           r0 +
                           "\r\n"
                           "Bo [x]|[7]|||||" +
                           r0 +
                           "\r\n"
                           "{Tv\xE5 [2]}\n"
                           "1\n"
                           "ANNA|555|||||" +
                           r0 +
                           "\n"
                           "{K\xF6}\r\n"
                           "1\r\n"
                           "Nys\xE5|3|||||" +
                           r0 +
                           "\r\n"
                           "{Tom}\r\n"
                           "0"},
  };
  // Entries come just before the first group that needs them. ANNA with 555 matches Anna with 555
  // despite the case, so it adds no second entry, but its group keeps the spelling ANNA. Square
  // brackets in entry and group names become round ones, while the number [7] is left alone. Tom,
  // with no members, still gets a record.
  const std::string expected = Phonebook(NewEntry("Anna", "555", "AB") + NewEntry("Bo (x)", "[7]") +
                                         GroupRecord("S\xE4lj", {{"Anna", "555"}, {"Bo (x)", "[7]"}}) +
                                         GroupRecord("Tv\xE5 (2)", {{"ANNA", "555"}}) + NewEntry("Nys\xE5", "3") +
                                         GroupRecord("K\xF6", {{"Nys\xE5", "3"}}) + GroupRecord("Tom", {}));
  for (const Case& c : cases) {
    const std::u16string oldPath = PathOf("old.TFD"), newPath = PathOf("new.TFD");
    WriteBytes(oldPath, c.old);
    // The target already exists, so the exact comparison below also shows that its old content is
    // replaced and not added to.
    WriteBytes(newPath, "an older file of that name");
    // The status returned by the check is passed on as the version to convert from, so this also
    // covers recognising each header line.
    const Status version = CheckPhonebookFile(oldPath);
    EXPECT_EQ(ConvertOldPhonebook(window_, oldPath, newPath, version), Status::Ok) << c.what;
    EXPECT_EQ(ReadBytes(newPath), expected) << c.what;
    EXPECT_EQ(ReadBytes(oldPath), c.old) << c.what;
    EXPECT_FALSE(plat::FileExists(PathOf("new.TMP"))) << c.what;
    // The cases share one window, and emptying the list lets the second conversion start as the
    // first did.
    plat::SendDlgItemMessage(window_, IDC_SCRATCH_LIST, plat::LB_RESETCONTENT, 0, 0);
  }
}

// The numbers run from 100000 to 100999 and the names differ too, so no member is dropped as a
// duplicate and all thousand count towards the group's size.
TEST_F(Convert, AGroupLargerThanTheBufferFailsAndWritesNothing) {
  std::string old = "LORIM_TESK_TYBO_FAX_DATA_FILE_0000\n{Alla}\n1000\n";
  for (int i = 0; i < 1000; ++i)
    old += "Medlem " + std::to_string(i) + "|" + std::to_string(100000 + i) + "|||||" + Rest('|') + "\n";
  // A small group after the large one shows that the conversion fails as a whole and does not
  // carry on with what would fit.
  old += "{Sist}\n0\n";
  const std::u16string oldPath = PathOf("old.TFD"), newPath = PathOf("new.TFD");
  WriteBytes(oldPath, old);
  EXPECT_EQ(ConvertOldPhonebook(window_, oldPath, newPath, Status::Version0000), Status::NoMemory);
  EXPECT_FALSE(plat::FileExists(newPath));
  EXPECT_FALSE(plat::FileExists(PathOf("new.TMP")));
}

TEST_F(Convert, AskingAppendsTheExtensionAndAsksBeforeReplacing) {
  const std::u16string oldPath = PathOf("old.TFD");
  WriteBytes(oldPath, "LORIM_TESK_TYBO_FAX_DATA_FILE_1000\n\1G\2\n0\n");
  WriteBytes(PathOf("taken.TFD"), "keep");
  // The order follows the dialogue: yes to converting, "taken" as the name, no to replacing the
  // existing taken.TFD, then "ny" when the name is asked for again.
  user_.answer(plat::IDYES).chooseFile(PathOf("taken")).answer(plat::IDNO).chooseFile(PathOf("ny"));
  std::u16string path = oldPath;
  // path goes in as the old file and, on success, comes back as the new one with its extension
  // added.
  EXPECT_EQ(AskConvertPhonebook(window_, path, Status::Version1000), 1);
  EXPECT_EQ(path, PathOf("ny.TFD"));
  EXPECT_EQ(ReadBytes(path), Phonebook(GroupRecord("G", {})));
  EXPECT_EQ(ReadBytes(PathOf("taken.TFD")), "keep");

  // Two boxes and two file dialogs: ny.TFD does not exist yet, so the second name raises no
  // question about replacing.
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[0].caption, u"Filkonvertering");
  EXPECT_EQ(Boxes()[0].text,
            oldPath +
                u"\nFilformatet ställdes in i en tidigare version av drivrutinen.\nVill du konvertera det?"
                u"\n\nObs!\nPoster som har samma namn och faxnummer anses vara dubbletter.\n"
                u"Endast den första posten i dubbletten konverteras.");
  EXPECT_EQ(Boxes()[0].type, plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_SYSTEMMODAL);
  EXPECT_EQ(Boxes()[1].text, PathOf("taken.TFD") + u"\nFilen finns redan. Vill du ersätta den?");
  // MB_DEFBUTTON2 makes No the default, so pressing Enter does not replace the file.
  EXPECT_EQ(Boxes()[1].type, plat::MB_YESNO | plat::MB_DEFBUTTON2 | plat::MB_ICONQUESTION | plat::MB_SYSTEMMODAL);
  const auto& dialogs = plat::TheJournal().fileDialogs;
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].request.title, u"Spara konvertering som");
  EXPECT_TRUE(dialogs[0].request.save);
  const std::vector<std::pair<std::u16string, std::u16string>> filters = {{u"Tybo Fax Data (*.TFD)", u"*.tfd"}};
  EXPECT_EQ(dialogs[0].request.filters, filters);
  EXPECT_EQ(dialogs[0].request.defaultExtension, u"TFD");
}

TEST_F(Convert, DecliningOrCancellingConvertsNothing) {
  std::u16string path = PathOf("old.TFD");
  WriteBytes(path, "LORIM_TESK_TYBO_FAX_DATA_FILE_1000\n");
  // The first call uses up the No. The second gets the Yes and then a file dialog closed without a
  // name, which is what std::nullopt stands for.
  user_.answer(plat::IDNO).answer(plat::IDYES).chooseFile(std::nullopt);
  EXPECT_EQ(AskConvertPhonebook(window_, path, Status::Version1000), 0);
  EXPECT_EQ(AskConvertPhonebook(window_, path, Status::Version1000), 0);
  // Both ways of backing out leave the caller's path on the old file.
  EXPECT_EQ(path, PathOf("old.TFD"));
}

}  // namespace

/*
 * Checks how the current phonebook is chosen at start-up and kept in the settings file TFD.INI.
 * InitCurrentPhonebook reads a path from that file, falls back to DEFAULT.TFD when the path is
 * unusable, and writes its choice back. Its results are shared variables such as
 * currentPhonebookPath, which ValidateCurrentPhonebook then judges, so Init has to run first.
 * Old-format files take a detour through the conversion questions, answered here by the scripted
 * user.
 */
#include <gtest/gtest.h>

#include "phonebook_fixture.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "store/current_phonebook.h"
#include "store/phonebook_store.h"

namespace {

class CurrentPhonebook : public PhonebookTest {
 protected:
  std::string Ini() const { return ReadBytes(PathOf("TFD.INI")); }
  std::string Ansi(const std::u16string& path) const { return plat::WideToAnsi(path); }
};

TEST_F(CurrentPhonebook, WithoutSettingsTheDefaultIsCreatedAndRemembered) {
  EXPECT_EQ(InitCurrentPhonebook(window_), 1);
  EXPECT_EQ(currentPhonebookPath, PathOf("DEFAULT.TFD"));
  EXPECT_EQ(phonebookTempPath, PathOf("DEFAULT.TMP"));
  EXPECT_EQ(phonebookIniPath, PathOf("TFD.INI"));
  EXPECT_EQ(exchangeDrive, PathOf(""));   // exchange files go to the Windows directory
  EXPECT_EQ(ReadBytes(currentPhonebookPath), Phonebook());
  // The settings file holds nothing but the path in the ANSI code page and a line feed.
  EXPECT_EQ(Ini(), Ansi(currentPhonebookPath) + "\n");
  EXPECT_EQ(ValidateCurrentPhonebook(window_), 1);
}

TEST_F(CurrentPhonebook, TheSettingsFileNamesTheCurrentPhonebook) {
  struct Case {
    const char* what;
    std::string ini;
    std::u16string expected;
  };
  WriteBytes(PathOf("Mina.TFD"), Phonebook());
  WriteBytes(PathOf("Min bok.TFD"), Phonebook());
  // The path is read up to a blank or line feed, and one of them must be there. "Min bok.TFD" is
  // thus cut to "Min", which is no phonebook, and a path without a line feed is rejected although
  // its file is good.
  const Case cases[] = {
      {"a usable phonebook", Ansi(PathOf("Mina.TFD")) + "\n", PathOf("Mina.TFD")},
      {"a path cut at its blank", Ansi(PathOf("Min bok.TFD")) + "\n", PathOf("DEFAULT.TFD")},
      {"no blank or line feed in it", Ansi(PathOf("Mina.TFD")), PathOf("DEFAULT.TFD")},
      {"a file that is no phonebook", Ansi(PathOf("TFD.INI")) + "\n", PathOf("DEFAULT.TFD")},
  };
  for (const Case& c : cases) {
    WriteBytes(PathOf("TFD.INI"), c.ini);
    EXPECT_EQ(InitCurrentPhonebook(window_), 1) << c.what;
    EXPECT_EQ(currentPhonebookPath, c.expected) << c.what;
    // The choice is written back even after a fallback, so the settings are valid for the next
    // start.
    EXPECT_EQ(Ini(), Ansi(c.expected) + "\n") << c.what;
  }
}

TEST_F(CurrentPhonebook, ADefaultThatIsNoPhonebookIsNeverOverwritten) {
  const std::string other = "some other file";
  WriteBytes(PathOf("DEFAULT.TFD"), other);
  // Init succeeds and shows no box although the default is unusable; the refusal comes from the
  // validation below.
  EXPECT_EQ(InitCurrentPhonebook(window_), 1);
  EXPECT_EQ(ReadBytes(PathOf("DEFAULT.TFD")), other);
  user_.answer(plat::IDOK);
  EXPECT_EQ(ValidateCurrentPhonebook(window_), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"Ogiltigt datafilsformat (.TFD) för faxbok - " + PathOf("DEFAULT.TFD"));
}

TEST_F(CurrentPhonebook, OldFilesAreOfferedForConversion) {
  const std::string old = "LORIM_TESK_TYBO_FAX_DATA_FILE_1000\n\1G\2\n0\n";
  WriteBytes(PathOf("Gammal.TFD"), old);
  WriteBytes(PathOf("TFD.INI"), Ansi(PathOf("Gammal.TFD")) + "\n");

  // Declined: the default phonebook is used.
  user_.answer(plat::IDNO);
  EXPECT_EQ(InitCurrentPhonebook(window_), 1);
  EXPECT_EQ(currentPhonebookPath, PathOf("DEFAULT.TFD"));

  // Converted: the new file becomes current.
  WriteBytes(PathOf("TFD.INI"), Ansi(PathOf("Gammal.TFD")) + "\n");
  // The settings had to be written anew because the declined run turned to the default phonebook.
  user_.answer(plat::IDYES).chooseFile(PathOf("Ny.TFD"));
  EXPECT_EQ(InitCurrentPhonebook(window_), 1);
  EXPECT_EQ(currentPhonebookPath, PathOf("Ny.TFD"));
  EXPECT_EQ(ReadBytes(PathOf("Ny.TFD")), Phonebook(GroupRecord("G", {})));
  EXPECT_EQ(ReadBytes(PathOf("Gammal.TFD")), old);

  // The old file is the default phonebook itself: declined once, not asked again.
  WriteBytes(PathOf("DEFAULT.TFD"), old);
  WriteBytes(PathOf("TFD.INI"), Ansi(PathOf("DEFAULT.TFD")) + "\n");
  user_.answer(plat::IDNO);
  // There is no other phonebook to fall back on, so declining makes Init fail.
  EXPECT_EQ(InitCurrentPhonebook(window_), 0);
  // One question for each of the three Init runs.
  EXPECT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(ReadBytes(PathOf("DEFAULT.TFD")), old);
}

}  // namespace

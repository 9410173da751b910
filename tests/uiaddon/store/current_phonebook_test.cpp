/*
 * Runs the choice of the current phonebook against files in the fixture's directory and checks the
 * outcome in currentPhonebookPath, in the return value and in TFD.INI. That settings file holds a
 * single line, the phonebook's path in ANSI ended by a line feed. Answers for the user are queued
 * in user_ before a call that may show a box. Where a file must be held by another program or a
 * write must fail, a forked child plays that part and reports through pipes or its exit status.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <iterator>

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
  // Raw bytes, so comparisons also cover the encoding and the line end.
  std::string Ini() const { return ReadBytes(PathOf("TFD.INI")); }
  std::string Ansi(const std::u16string& path) const { return plat::WideToAnsi(path); }
};

TEST_F(CurrentPhonebook, WithoutSettingsTheDefaultIsCreatedAndRemembered) {
  EXPECT_EQ(InitCurrentPhonebook(window_), 1);
  EXPECT_EQ(currentPhonebookPath, PathOf("DEFAULT.TFD"));
  EXPECT_EQ(phonebookIniPath, PathOf("TFD.INI"));
  EXPECT_EQ(exchangeDrive, PathOf(""));  // exchange files go to the Windows directory
  EXPECT_EQ(ReadBytes(currentPhonebookPath), Phonebook());
  EXPECT_EQ(Ini(), Ansi(currentPhonebookPath) + "\n");
  EXPECT_EQ(ValidateCurrentPhonebook(window_), 1);
}

TEST_F(CurrentPhonebook, TheSettingsFileNamesTheCurrentPhonebook) {
  struct Case {
    const char* what;
    std::string ini;
    std::u16string expected;
  };
  // Both files are valid phonebooks, so a case that falls back to the default does so because of
  // the settings line and not because of the book.
  WriteBytes(PathOf("Mina.TFD"), Phonebook());
  WriteBytes(PathOf("Min bok.TFD"), Phonebook());
  // Reading the path stops at the first blank, so "Min bok.TFD" is looked up as "Min", which does
  // not exist. A line with neither blank nor line feed is not accepted, even though Mina.TFD is
  // usable. The last case names a file that exists but has the wrong content.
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
    // After a fallback the settings file names the default, so the rejected path is not tried
    // again at the next start.
    EXPECT_EQ(Ini(), Ansi(c.expected) + "\n") << c.what;
  }
}

TEST_F(CurrentPhonebook, ADefaultThatIsNoPhonebookIsNeverOverwritten) {
  const std::string other = "some other file";
  WriteBytes(PathOf("DEFAULT.TFD"), other);
  // Initialising succeeds without a box although the default is unusable; the bad format is
  // reported only by the validation below.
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
  user_.answer(plat::IDYES).chooseFile(PathOf("Ny.TFD"));
  EXPECT_EQ(InitCurrentPhonebook(window_), 1);
  EXPECT_EQ(currentPhonebookPath, PathOf("Ny.TFD"));
  EXPECT_EQ(ReadBytes(PathOf("Ny.TFD")), Phonebook(GroupRecord("G", {})));
  EXPECT_EQ(ReadBytes(PathOf("Gammal.TFD")), old);

  // The old file is the default phonebook itself: declined once, not asked again.
  WriteBytes(PathOf("DEFAULT.TFD"), old);
  WriteBytes(PathOf("TFD.INI"), Ansi(PathOf("DEFAULT.TFD")) + "\n");
  // One answer is enough: the book named in the settings and the default to fall back on are the
  // same file, and the refusal covers both. With nothing left to use, the result is 0.
  user_.answer(plat::IDNO);
  EXPECT_EQ(InitCurrentPhonebook(window_), 0);
  // One box for each of the three calls; asking again about the default would make it four.
  EXPECT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(ReadBytes(PathOf("DEFAULT.TFD")), old);
}

TEST_F(CurrentPhonebook, ANewDefaultPhonebookIsTheUsersAlone) {
  ASSERT_EQ(InitCurrentPhonebook(window_), 1);
  struct stat st {};
  ASSERT_EQ(stat(plat::ToUtf8(PathOf("DEFAULT.TFD")).c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: 0600 is read and write for the
  // owner and nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(plat::ToUtf8(PathOf("TFD.INI")).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A settings file that already names the book keeps its line, and is made
// the user's alone as a rewritten one would be.
TEST_F(CurrentPhonebook, AnUnchangedSettingsFileBecomesTheUsersAlone) {
  WriteBytes(PathOf("DEFAULT.TFD"), Phonebook());
  const std::string ini = Ansi(PathOf("DEFAULT.TFD")) + "\n";
  WriteBytes(PathOf("TFD.INI"), ini);
  // Set explicitly, because the mode of a newly written file depends on the umask.
  ASSERT_EQ(chmod(plat::ToUtf8(PathOf("TFD.INI")).c_str(), 0644), 0);
  ASSERT_EQ(InitCurrentPhonebook(window_), 1);
  EXPECT_EQ(Ini(), ini);
  struct stat st {};
  ASSERT_EQ(stat(plat::ToUtf8(PathOf("TFD.INI")).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(CurrentPhonebook, ASettingsFileHeldBeyondTheWaitIsInUseNeverMissing) {
  WriteBytes(PathOf("Mina.TFD"), Phonebook());
  const std::string ini = Ansi(PathOf("Mina.TFD")) + "\n";
  WriteBytes(PathOf("TFD.INI"), ini);
  // held tells the parent that the child has the file open; done tells the child that it may let
  // go.
  int held[2], done[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The handle must stay in scope until the child ends, as it is what keeps the file exclusive.
    plat::File file = plat::File::open(PathOf("TFD.INI"), plat::FileAccess::ReadWrite, plat::FileShare::Exclusive,
                                       plat::FileCreate::OpenExisting);
    if (file) Signal(held[1]);
    Await(done[0]);
    // _exit ends the child here; returning would make it run the remaining tests as a second test
    // program.
    _exit(0);
  }
  // Without this wait the parent could read the settings before the child has taken the file.
  ASSERT_TRUE(Await(held[0]));
  // Shortens the wait for a file in use, which is bound to run out here.
  phonebookLockWaitMs = 50;
  user_.answer(plat::IDOK);
  EXPECT_EQ(InitCurrentPhonebook(window_), 0);
  // Has to come before waitpid, since the child does not exit until it is told to.
  Signal(done[1]);
  waitpid(child, nullptr, 0);
  for (int fd : {held[0], held[1], done[0], done[1]}) close(fd);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"Inställningsfilen för faxboken används av ett annat program - " + PathOf("TFD.INI") +
                                 u"\nFörsök igen om en stund.");
  EXPECT_EQ(Ini(), ini) << "the choice was forgotten";
  // Treating the file as missing would have created the default and recorded it in place of the
  // user's choice.
  EXPECT_FALSE(plat::FileExists(PathOf("DEFAULT.TFD")));
}

TEST_F(CurrentPhonebook, ASettingsFileThatCannotBeWrittenIsReportedAndKept) {
  WriteBytes(PathOf("Mina.TFD"), Phonebook());
  const std::string ini = Ansi(PathOf("DEFAULT.TFD")) + "\n";
  WriteBytes(PathOf("TFD.INI"), ini);
  // A file system that takes no more bytes: a write beyond the limit fails
  // as on a full disk.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default SIGXFSZ kills the process; ignored, it lets the write fail with an error that the
    // code can report.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
    user_.answer(plat::IDOK);
    const bool saved = SetCurrentPhonebook(PathOf("Mina.TFD"), window_);
    // A failed expectation in the child would not reach the parent's results, so the checks are
    // folded into the exit status.
    _exit(!saved && Boxes().size() == 1 &&
                  Boxes()[0].text ==
                      u"Den aktuella faxboken kunde inte sparas i inställningsfilen - " + PathOf("TFD.INI")
              ? 0
              : 1);
  }
  // Should waitpid fail, -1 remains, which does not count as a normal exit, and the test fails.
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write was not reported";
  EXPECT_EQ(Ini(), ini);
  // The two files are Mina.TFD and TFD.INI, so a third would be left over from the failed save.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windowsDir_.path()), {}), 2) << "a temporary file stayed";
}

TEST_F(CurrentPhonebook, AUserWithoutABookOfTheirOwnGetsTheOfficesShared) {
  WriteBytes(PathOf("kontor.TFD"), Phonebook(EntryRecord("Växeln", "100")));
  // The setting names a text file that in turn names the book: a comment line, then the path, here
  // in UTF-8 and not in ANSI as in TFD.INI.
  WriteBytes(PathOf("faxbok"), "# kontorets faxbok\n" + plat::ToUtf8(PathOf("kontor.TFD")) + "\n");
  plat::SetSetting("PLOV_SYSTEM_PHONEBOOK", plat::ToUtf8(PathOf("faxbok")));
  EXPECT_EQ(InitCurrentPhonebook(window_), 1);
  EXPECT_EQ(currentPhonebookPath, PathOf("kontor.TFD"));
  EXPECT_FALSE(plat::FileExists(PathOf("DEFAULT.TFD")));
  EXPECT_FALSE(plat::FileExists(PathOf("TFD.INI"))) << "the shared book is not the user's own choice";

  // A book of their own comes first.
  WriteBytes(PathOf("DEFAULT.TFD"), Phonebook());
  EXPECT_EQ(InitCurrentPhonebook(window_), 1);
  EXPECT_EQ(currentPhonebookPath, PathOf("DEFAULT.TFD"));
  // The setting would otherwise remain for later tests in the same process and change which book
  // they get.
  plat::ClearSetting("PLOV_SYSTEM_PHONEBOOK");
}

}  // namespace

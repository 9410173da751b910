// plovbook end to end: the built program on files, its output captured.
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "plat/system.h"
#include "plovbook_runner.h"
#include "support/file_bytes.h"
#include "support/phonebook_records.h"

namespace {

// Entries and a group are mixed on purpose, in neither alphabetical nor grouped order, so a list
// that sorted its lines would fail.
TEST_F(Plovbook, ChecksAndListsInFileOrder) {
  WriteBytes(
      windowsDir.wideFile("bok.TFD"),
      Phonebook(EntryRecord("\xC5sa", "2") + GroupRecord("S\xE4lj", {{"\xC5sa", "2"}}) + EntryRecord("Anna", "555")));
  WriteBytes(windowsDir.wideFile("gammal.TFD"), "LORIM_TESK_TYBO_FAX_DATA_FILE_0000\n");
  struct Case {
    std::string file;
    int status;
    std::string out;
  };
  // The last row's file is never written, yet the answer is BadFormat and not CannotOpen: the
  // wrong extension is judged before the file is looked for.
  const Case checks[] = {
      {"bok.TFD", 0, "Ok\n"},
      {"gammal.TFD", 1, "Version0000\n"},
      {"saknas.TFD", 1, "CannotOpen\n"},
      {"bok.txt", 1, "BadFormat\n"},
  };
  for (const Case& c : checks) {
    const Outcome run = Plov({"check", File(c.file)});
    EXPECT_EQ(run.status, c.status) << c.file;
    EXPECT_EQ(run.out, c.out) << c.file;
    // Standard error must be empty exactly when the check succeeds; a failure without an
    // explanation fails here too.
    EXPECT_EQ(run.err.empty(), c.status == 0) << c.file << ": " << run.err;
  }
  const Outcome list = Plov({"list", File("bok.TFD")});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out, "Åsa <2>\n[Sälj]\nAnna <555>\n");
  EXPECT_EQ(Plov({"members", File("bok.TFD"), "[Sälj]"}).out, "Åsa <2>\n");

  const Outcome missing = Plov({"list", File("saknas.TFD")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "Filfel i databasen: Faxbokens datafil hittades inte - " + File("saknas.TFD") + "\n");
}

TEST_F(Plovbook, AddsShowsAndDeletesWithTheDialogsMessages) {
  const std::u16string book = windowsDir.wideFile("bok.TFD");
  // The group starts with a member that has no entry of its own. Anna's entry is added further
  // down.
  WriteBytes(book, Phonebook(GroupRecord("G", {{"Anna", "555"}})));
  Outcome add = Plov({"add", File("bok.TFD"), "--name", " Åsa Öberg ", "--number", "08-123", "--company", "Ålund AB",
                      "--note", "rad 1\nrad 2"});
  EXPECT_EQ(add.status, 0) << add.err;
  // Same name in capitals and same number: the comparison ignores case beyond ASCII as well, so Å
  // and Ö match their small forms.
  Outcome again = Plov({"add", File("bok.TFD"), "--name", "ÅSA ÖBERG", "--number", "08-123"});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err,
            "Ny enskild post: Personen finns redan i den aktuella faxbokens datafil.\nAnge ett annat namn.\n");
  EXPECT_EQ(Plov({"add", File("bok.TFD"), "--name", "Anna", "--number", "555"}).status, 0);

  const Outcome show = Plov({"show", File("bok.TFD"), "Åsa Öberg <08-123>"});
  EXPECT_EQ(show.status, 0);
  EXPECT_NE(show.out.find("Namn: Åsa Öberg\nFaxnr: 08-123\nFöretag: Ålund AB\n"), std::string::npos) << show.out;
  // A line break in the note is shown as a backslash and an n, which keeps each field on one line
  // of output.
  EXPECT_NE(show.out.find("PM: rad 1\\nrad 2\n"), std::string::npos) << show.out;

  EXPECT_EQ(Plov({"delete", File("bok.TFD"), "anna <555>"}).status, 0);
  // Åsa's entry was added after the group and so comes after it.
  EXPECT_EQ(Plov({"list", File("bok.TFD")}).out, "[G]\nÅsa Öberg <08-123>\n");
  // Deleting Anna's entry also ends her membership: the group is still there but lists nobody.
  EXPECT_EQ(Plov({"members", File("bok.TFD"), "G"}).out, "");

  const Outcome gone = Plov({"show", File("bok.TFD"), "Anna <555>"});
  EXPECT_EQ(gone.status, 1);
  EXPECT_EQ(gone.err,
            "Redigera egenskaper för enskild post: Namn: Anna\nFaxnr: 555\n\nDatabasfel.\n"
            "Det går inte att hitta den enskilda posten i faxbokens datafil - " +
                File("bok.TFD") + "\n");
  // None of these commands may leave settings behind in the Windows directory; the book is always
  // named on the command line.
  EXPECT_FALSE(plat::FileExists(windowsDir.wideFile("TFD.INI")));
}

TEST_F(Plovbook, ConvertsWithoutReplacingBySurprise) {
  // The old format begins with the group's block and has the entries after it. The literal is
  // split after \3, since \31 would be read as one octal escape.
  WriteBytes(windowsDir.wideFile("gammal.TFD"),
             "LORIM_TESK_TYBO_FAX_DATA_FILE_1000\n\1G\2\n1\nBo\3"
             "1\3\3\3\3\3\n");
  EXPECT_EQ(Plov({"convert", File("gammal.TFD"), File("ny")}).status, 0);
  // The converted book holds the entry before the group, the reverse of the old file's order.
  EXPECT_EQ(Plov({"list", File("ny.TFD")}).out, "Bo <1>\n[G]\n");
  const Outcome again = Plov({"convert", File("gammal.TFD"), File("ny.TFD")});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "Spara konvertering som: " + File("ny.TFD") + "\nFilen finns redan. Vill du ersätta den?\n");
  // The source here is the book just made by the conversion, so one already in the current format
  // is refused.
  EXPECT_EQ(Plov({"convert", File("ny.TFD"), File("x.TFD")}).status, 1);
  EXPECT_EQ(Plov({"frobnicate"}).status, 2);
}

// A child holds the file open for itself alone while plovbook runs. One pipe reports that the file
// is held and the other tells the child to let go, so no timing is guessed.
TEST_F(Plovbook, ABookHeldByAnotherProgramIsInUseNeverMissing) {
  WriteBytes(windowsDir.wideFile("bok.TFD"), Phonebook(EntryRecord("Anna", "555")));
  int held[2], done[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    plat::File file = plat::File::open(windowsDir.wideFile("bok.TFD"), plat::FileAccess::ReadWrite,
                                       plat::FileShare::Exclusive, plat::FileCreate::OpenExisting);
    char byte = 1;
    if (file) (void)!write(held[1], &byte, 1);
    (void)!read(done[0], &byte, 1);
    // The open file is let go when the process ends; _exit keeps the child from running the
    // parent's test clean-up.
    _exit(0);
  }
  char byte = 0;
  // Blocks until the child reports that it has the file, so both commands below are sure to meet
  // it held.
  ASSERT_EQ(read(held[0], &byte, 1), 1) << "the other program did not take the book";
  const Outcome list = Plov({"list", File("bok.TFD")});
  const Outcome check = Plov({"check", File("bok.TFD")});
  (void)!write(done[1], &byte, 1);
  // Waiting for the child reaps it and makes sure the file is free again before the scratch folder
  // is removed.
  waitpid(holder, nullptr, 0);
  for (int fd : {held[0], held[1], done[0], done[1]}) close(fd);
  EXPECT_EQ(list.status, 1);
  EXPECT_EQ(list.err, "Filfel i databasen: Faxboken används av ett annat program - " + File("bok.TFD") + "\n");
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.err, "Öppna: Faxboken används av ett annat program - " + File("bok.TFD") + "\n");
}

TEST_F(Plovbook, ANewBookIsTheUsersAlone) {
  // It will hold F-code and mailbox passwords.
  ASSERT_EQ(Plov({"new", File("ny")}).status, 0);
  struct stat st {};
  ASSERT_EQ(stat(File("ny.TFD").c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for group and others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace

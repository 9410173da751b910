// A shared phonebook the user may read but not write, as an office keeps
// one: plovbook, run as an unprivileged user, reads it whole and refuses
// every change with one message, the file untouched.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "plovbook_runner.h"
#include "support/child_program.h"
#include "support/file_bytes.h"
#include "support/phonebook_records.h"

namespace {

// Sets up a book that its owner can write and others can only read, and runs plovbook as one of
// those others.
class ReadOnlyBook : public Plovbook {
 protected:
  void SetUp() override {
    // Root's book in root's folder, both open to everybody's reading only.
    ASSERT_EQ(chmod(windowsDir.path().c_str(), 0755), 0);
    WriteBytes(windowsDir.wideFile("kontor.TFD"), bytes_);
    ASSERT_EQ(chmod(File("kontor.TFD").c_str(), 0644), 0);
  }
  // The program's path goes in front, as the first element of the argument list; the vector is
  // taken by value so that the caller's rows stay unchanged.
  ProgramRun AsNobody(std::vector<std::string> args) {
    args.insert(args.begin(), PLOVBOOK_PATH);
    return RunProgramAsNobody(args);
  }
  // Kept as a member because it is both what SetUp writes and what the file is compared with after
  // each refused change.
  const std::string bytes_ = Phonebook(EntryRecord("V\xE4xeln", "100") + GroupRecord("Alla", {{"V\xE4xeln", "100"}}));
};

TEST_F(ReadOnlyBook, IsReadWholeAndEveryChangeIsRefusedWithTheFileUntouched) {
  const ProgramRun check = AsNobody({"check", File("kontor.TFD")});
  // Status -1 means that the program was never run as the other user; the test stops here, as
  // nothing after it would say anything about plovbook.
  ASSERT_NE(check.status, -1) << "cannot run plovbook as an unprivileged user: " << check.err;
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.out, "Ok\n");
  const ProgramRun list = AsNobody({"list", File("kontor.TFD")});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out, "Växeln <100>\n[Alla]\n");
  EXPECT_EQ(AsNobody({"members", File("kontor.TFD"), "Alla"}).out, "Växeln <100>\n");
  const ProgramRun show = AsNobody({"show", File("kontor.TFD"), "Växeln <100>"});
  EXPECT_EQ(show.status, 0) << show.err;
  EXPECT_NE(show.out.find("Namn: Växeln\n"), std::string::npos) << show.out;

  struct Change {
    std::vector<std::string> args;
    std::string caption;
  };
  const Change changes[] = {
      {{"add", File("kontor.TFD"), "--name", "Bo", "--number", "1"}, "Ny enskild post"},
      {{"delete", File("kontor.TFD"), "Växeln <100>"}, "Ta bort poster från faxbok"},
      {{"delete", File("kontor.TFD"), "[Alla]"}, "Ta bort poster från faxbok"},
  };
  for (const Change& change : changes) {
    const ProgramRun run = AsNobody(change.args);
    EXPECT_EQ(run.status, 1) << change.args[0];
    EXPECT_EQ(run.err,
              change.caption + ": Faxboken är skrivskyddad och kan inte ändras - " + File("kontor.TFD") + "\n");
    EXPECT_EQ(ReadBytes(File("kontor.TFD")), bytes_);
    // The book must still be the folder's only file: a refused change may not leave a temporary
    // file or a copy beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windowsDir.path()), {}), 1);
  }
}

}  // namespace

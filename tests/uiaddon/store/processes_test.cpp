// The phonebook against other processes: one killed in the middle of a
// replace, one holding the file.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "phonebook_fixture.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "store/phonebook_records.h"
#include "store/phonebook_store.h"

namespace {

using Status = PhonebookStatus;

class Processes : public PhonebookTest {};

// The hook below captures nothing, so the write end of the pipe reaches it through this variable.
int signalFd = -1;

// The child is stopped at the last moment before the replace, when the new copy is written but the
// phonebook is still the old one, and is killed there. The parent then checks both files and
// repeats the deletion itself.
TEST_F(Processes, AProcessKilledBeforeTheReplaceLeavesTheOldPhonebookWhole) {
  const std::string before = Phonebook(EntryRecord("Anna", "555") + GroupRecord("G", {{"Anna", "555"}}) +
                                       EntryRecord("Bo", "1"));
  const std::string after = Phonebook(GroupRecord("G", {}) + EntryRecord("Bo", "1"));
  const std::u16string path = UsePhonebook("book.TFD", before);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signalFd = ready[1];
    beforePhonebookReplace = [] {
      Signal(signalFd);
      sleep(30);   // killed long before
    };
    DeleteRecord(u"Anna <555>", IndividualItem);
    // Leaves without the clean-up of the test framework and the fixture, which belongs to the
    // parent.
    _exit(0);
  }
  // The result is kept and asserted only after the child is killed and reaped, so a failed wait
  // leaves no process behind.
  const bool stopped = Await(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  close(ready[1]);
  ASSERT_TRUE(stopped);
  EXPECT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(ReadBytes(phonebookTempPath), after);   // the complete copy, never put in place
  // The lock died with the process.
  EXPECT_EQ(DeleteRecord(u"Anna <555>", IndividualItem), Status::Ok);
  EXPECT_EQ(ReadBytes(path), after);
}

TEST_F(Processes, APhonebookHeldByAnotherProcessFailsAtOnceUnchanged) {
  const std::string bytes = Phonebook(EntryRecord("Anna", "555") + GroupRecord("G", {{"Anna", "555"}}));
  const std::u16string path = UsePhonebook("book.TFD", bytes);
  int held[2], done[2];
  ASSERT_EQ(pipe(held), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    plat::File file = plat::File::open(path, plat::FileAccess::ReadWrite, plat::FileShare::Exclusive,
                                       plat::FileCreate::OpenExisting);
    // Sent only when the file is really held. If the open fails, the parent's Await runs out and
    // the test stops instead of checking an unlocked file.
    if (file) Signal(held[1]);
    Await(done[0]);
    _exit(0);
  }
  ASSERT_TRUE(Await(held[0]));

  FaxRecipient r = DefaultFaxRecipient;
  std::strcpy(r.name, "Bo");
  std::strcpy(r.faxNumber, "1");
  PhonebookInfo info{};
  // Reading, appending, replacing and deleting must all give CannotOpen at once, without waiting
  // for the holder.
  EXPECT_EQ(CheckPhonebookFile(path), Status::CannotOpen);
  EXPECT_EQ(LookupEntry(u"Anna <555>", r, info), Status::CannotOpen);
  EXPECT_EQ(StoreEntry(u"", r, info, StoreMode::AppendNew), Status::CannotOpen);
  EXPECT_EQ(StoreEntry(u"Anna <555>", r, info, StoreMode::ReplaceRenamed), Status::CannotOpen);
  EXPECT_EQ(StoreGroup(u"[G]", GroupRecord("G", {}), StoreMode::ReplaceSame), Status::CannotOpen);
  EXPECT_EQ(DeleteRecord(u"[G]", GroupItem), Status::CannotOpen);
  // One answer for the message of each of the two calls below.
  user_.answer(plat::IDOK).answer(plat::IDOK);
  EXPECT_EQ(ValidateCurrentPhonebook(window_), 0);
  EXPECT_EQ(LoadPhonebookList(window_, OrderedList), 0);
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_FALSE(plat::FileExists(phonebookTempPath));

  // Must come before waitpid, or the parent would wait until the child's own Await gave up.
  Signal(done[1]);
  int status = 0;
  waitpid(child, &status, 0);
  for (int fd : {held[0], held[1], done[0], done[1]}) close(fd);
}

}  // namespace

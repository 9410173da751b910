// The phonebook against other processes: one killed in the middle of a
// replace, one holding the file.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <thread>

#include "phonebook_fixture.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "store/phonebook_records.h"
#include "store/phonebook_store.h"

namespace {

using Status = PhonebookStatus;

class Processes : public PhonebookTest {};

// The hook below captures nothing, so it finds the pipe's end here.
int signalFd = -1;

TEST_F(Processes, AProcessKilledBeforeTheReplaceLeavesTheOldPhonebookWhole) {
  const std::string before =
      Phonebook(EntryRecord("Anna", "555") + GroupRecord("G", {{"Anna", "555"}}) + EntryRecord("Bo", "1"));
  const std::string after = Phonebook(GroupRecord("G", {}) + EntryRecord("Bo", "1"));
  const std::u16string path = UsePhonebook("book.TFD", before);
  // Made before the fork, so that both processes hold the same pipe.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signalFd = ready[1];
    // Set in the child alone; the parent's own delete further down must run to its end.
    beforePhonebookReplace = [] {
      Signal(signalFd);
      sleep(30);  // killed long before
    };
    DeleteRecord(u"Anna <555>", IndividualItem);
    // Leaves without running the parent's test teardown a second time in the child.
    _exit(0);
  }
  // Kept for later instead of asserted here, so that the child is killed and reaped and the pipe
  // closed even when the signal did not come.
  const bool stopped = Await(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ready[0]);
  close(ready[1]);
  ASSERT_TRUE(stopped);
  // Ended by the kill, not by reaching _exit, so the replace had not been carried out.
  EXPECT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(ReadBytes(path), before);
  // The complete copy, never put in place, went with the process.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windowsDir_.path()), {}), 1);
  // The lock died with the process.
  EXPECT_EQ(DeleteRecord(u"Anna <555>", IndividualItem), Status::Ok);
  EXPECT_EQ(ReadBytes(path), after);
}

// A child that holds the file at path until told, or for ten seconds.
class Holder {
 public:
  // held_ carries the child's word that it has the file, done_ the parent's word to let go.
  explicit Holder(const std::u16string& path) {
    EXPECT_EQ(pipe(held_), 0);
    EXPECT_EQ(pipe(done_), 0);
    child_ = fork();
    if (child_ == 0) {
      plat::File file = plat::File::open(path, plat::FileAccess::ReadWrite, plat::FileShare::Exclusive,
                                         plat::FileCreate::OpenExisting);
      // If the open fails nothing is sent, the parent's wait runs out after ten seconds and
      // holding() is false.
      if (file) Signal(held_[1]);
      Await(done_[0]);
      // The system closes the file as the process ends, which is what ends the hold.
      _exit(0);
    }
    holding_ = Await(held_[0]);
  }
  ~Holder() { release(); }
  bool holding() const { return holding_; }
  void release() {
    // Makes a second call harmless, such as the destructor's after an explicit release.
    if (child_ <= 0) return;
    Signal(done_[1]);
    // Waiting for the child's end means the file is free again once release() returns.
    waitpid(child_, nullptr, 0);
    child_ = 0;
    for (int fd : {held_[0], held_[1], done_[0], done_[1]}) close(fd);
  }

 private:
  int held_[2] = {-1, -1}, done_[2] = {-1, -1};
  pid_t child_ = 0;
  bool holding_ = false;
};

TEST_F(Processes, APhonebookHeldByAnotherProcessBeyondTheWaitIsInUseAndUnchanged) {
  const std::string bytes = Phonebook(EntryRecord("Anna", "555") + GroupRecord("G", {{"Anna", "555"}}));
  const std::u16string path = UsePhonebook("book.TFD", bytes);
  Holder holder(path);
  ASSERT_TRUE(holder.holding());
  // Shortened because each refused call may wait this long before it gives up.
  phonebookLockWaitMs = 50;

  FaxRecipient r = DefaultFaxRecipient;
  std::strcpy(r.name, "Bo");
  std::strcpy(r.faxNumber, "1");
  PhonebookInfo info{};
  EXPECT_EQ(CheckPhonebookFile(path), Status::CannotOpen);
  EXPECT_EQ(LookupEntry(u"Anna <555>", r, info), Status::CannotOpen);
  EXPECT_EQ(StoreEntry(u"", r, info, StoreMode::AppendNew), Status::CannotOpen);
  EXPECT_EQ(StoreEntry(u"Anna <555>", r, info, StoreMode::ReplaceRenamed), Status::CannotOpen);
  EXPECT_EQ(StoreGroup(u"[G]", GroupRecord("G", {}), StoreMode::ReplaceSame), Status::CannotOpen);
  EXPECT_EQ(DeleteRecord(u"[G]", GroupItem), Status::CannotOpen);
  // One for each of the three calls below that show a message.
  user_.answer(plat::IDOK).answer(plat::IDOK).answer(plat::IDOK);
  EXPECT_EQ(ValidateCurrentPhonebook(window_), 0);
  EXPECT_EQ(LoadPhonebookList(window_, OrderedList), 0);
  // Even when handed the general error for a file that cannot be opened, the message says that
  // another program is using it.
  ShowPhonebookError(window_, path, u"Ta bort poster från faxbok", ErrorCannotOpen);
  ASSERT_EQ(Boxes().size(), 3u);
  for (const plat::MessageBoxRecord& box : Boxes())
    EXPECT_EQ(box.text, u"Faxboken används av ett annat program - " + path) << "never missing, never unopenable";
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windowsDir_.path()), {}), 1);
}

TEST_F(Processes, ABriefHoldIsWaitedFor) {
  const std::u16string path = UsePhonebook("book.TFD", Phonebook(EntryRecord("Anna", "555")));
  Holder holder(path);
  ASSERT_TRUE(holder.holding());
  // Starts once the hold is confirmed, so the store below meets a held file and has to wait about
  // 200 ms, within the default lock wait.
  std::thread release([&] {
    usleep(200 * 1000);
    holder.release();
  });
  FaxRecipient r = DefaultFaxRecipient;
  std::strcpy(r.name, "Bo");
  std::strcpy(r.faxNumber, "1");
  PhonebookInfo info{};
  EXPECT_EQ(StoreEntry(u"", r, info, StoreMode::AppendNew), Status::Ok);
  // Joined before holder goes out of scope, because its destructor calls release() too and nothing
  // guards child_ between threads.
  release.join();
  EXPECT_EQ(ReadBytes(path), Phonebook(EntryRecord("Anna", "555") + EntryRecord("Bo", "1")));
}

}  // namespace

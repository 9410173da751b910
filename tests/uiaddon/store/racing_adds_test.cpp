// Adds racing rewrites in other processes: an add that reports success is in
// the phonebook, also when a rewrite replaced the file between the add's
// open and its lock.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "phonebook_fixture.h"
#include "phonebook_operations.h"
#include "plat/system.h"
#include "plat/text.h"
#include "store/phonebook_store.h"

namespace {

using Status = PhonebookStatus;

class RacingAdds : public PhonebookTest {
 protected:
  // The hook is a global that outlives a test, so it is cleared here too, also when an ASSERT left
  // the test early; otherwise the next test in this process would run it.
  void TearDown() override {
    plat::beforeFileLock = nullptr;
    PhonebookTest::TearDown();
  }
};

// The hook lambda captures nothing and reaches its pipe ends through these. They are set in the
// child after the fork, so the parent's copies stay -1.
int pipeIn = -1, pipeOut = -1;

Status Add(const std::string& name, const char* number) {
  FaxRecipient r = DefaultFaxRecipient;
  std::strncpy(r.name, name.c_str(), sizeof r.name - 1);
  std::strcpy(r.faxNumber, number);
  const PhonebookInfo info{};
  return StoreEntry(u"", r, info, StoreMode::AppendNew);
}

TEST_F(RacingAdds, AnAddWhoseFileWasReplacedBeforeItsLockWritesToTheNewFile) {
  const std::u16string path = UsePhonebook("bok.TFD", StartingPhonebook());
  int opened[2], go[2];
  ASSERT_EQ(pipe(opened), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    pipeOut = opened[1];
    pipeIn = go[0];
    // Only the first open waits: the rewrite happens right there.
    plat::beforeFileLock = [] {
      // The hook clears itself before it waits: the parent signals once, so a second wait, when
      // the add opens the replaced file anew, would have nothing to end it.
      plat::beforeFileLock = nullptr;
      Signal(pipeOut);
      Await(pipeIn);
    };
    // _exit leaves without unwinding into the test runner or the fixture's teardown, which belong
    // to the parent; the status of the add travels as the exit code.
    _exit(static_cast<int>(Add("Cia", "2")));
  }
  // Once this returns, the child holds the old file open but has not locked it. The delete must
  // fall between this wait and the signal on go.
  ASSERT_TRUE(Await(opened[0]));
  EXPECT_EQ(DeleteRecord(u"Bo <1>", IndividualItem), Status::Ok);
  Signal(go[1]);
  int status = -1;
  waitpid(child, &status, 0);
  for (int fd : {opened[0], opened[1], go[0], go[1]}) close(fd);

  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(Status::Ok));
  // Bo is gone through the parent's delete and Cia stands last. Had the child written to the file
  // it first opened, Cia would be missing here.
  EXPECT_EQ(ReadBytes(path),
            Phonebook(EntryRecord("Anna", "555") + GroupRecord("G", {{"Anna", "555"}}) + EntryRecord("Cia", "2")));
}

TEST_F(RacingAdds, EverySuccessfulAddAmongRewritingProcessesIsKept) {
  const std::u16string path = UsePhonebook("bok.TFD", StartingPhonebook());
  constexpr int Adders = 3, AddsEach = 30;
  int stop[2];
  ASSERT_EQ(pipe(stop), 0);
  // Every process widens the gap between its open and its lock.
  plat::beforeFileLock = [] { usleep(300); };

  // The children are forked after the hook is set, so they inherit the delay.
  const pid_t rewriter = fork();
  ASSERT_GE(rewriter, 0);
  if (rewriter == 0) {
    pollfd stopped{stop[0], POLLIN, 0};
    FaxRecipient anna = DefaultFaxRecipient;
    std::strcpy(anna.name, "Anna");
    std::strcpy(anna.faxNumber, "555");
    const PhonebookInfo info{};
    int rewrites = 0;
    // With a timeout of 0, poll returns 0 while the pipe is empty; the signal on stop makes it 1
    // and ends the loop.
    while (poll(&stopped, 1, 0) == 0) {
      // Storing the same entry leaves its contents as they were but drops and appends the record,
      // so each success is a rewrite that the adds can collide with.
      if (StoreEntry(u"Anna <555>", anna, info, StoreMode::ReplaceSame) == Status::Ok) ++rewrites;
      usleep(200);  // room for the adds
    }
    _exit(rewrites > 0 ? 0 : 1);
  }
  std::vector<pid_t> adders;
  for (int a = 0; a < Adders; ++a) {
    const pid_t adder = fork();
    ASSERT_GE(adder, 0);
    if (adder == 0) {
      // The names of the adds reported as done, one a line.
      std::ofstream done(windowsDir_.file("klara-" + std::to_string(a) + ".txt"));
      for (int i = 0; i < AddsEach; ++i) {
        const std::string name = "P" + std::to_string(a) + "-" + std::to_string(i);
        // A file held by another process is tried again, as a user would.
        Status status = Status::CannotOpen;
        for (int attempt = 0; attempt < 50 && status == Status::CannotOpen; ++attempt) {
          status = Add(name, "1");
          if (status == Status::CannotOpen) usleep(200);
        }
        // The line has the form the list box shows, such as "P0-3 <1>". The flush is needed
        // because _exit runs no destructors and would lose buffered names.
        if (status == Status::Ok) done << name << " <1>\n" << std::flush;
      }
      _exit(0);
    }
    adders.push_back(adder);
  }
  // The adders are awaited before the rewriter is stopped, so rewriting goes on through the last
  // add.
  for (const pid_t adder : adders) waitpid(adder, nullptr, 0);
  Signal(stop[1]);
  int rewriterStatus = -1;
  waitpid(rewriter, &rewriterStatus, 0);
  close(stop[0]);
  close(stop[1]);
  plat::beforeFileLock = nullptr;

  ASSERT_EQ(LoadPhonebookList(window_, OrderedList), 1);
  const std::vector<std::u16string> listed = Items(OrderedList);
  // Only reported adds must be listed; a name given up after 50 attempts is not demanded. The
  // count keeps the test from passing on empty files.
  int reported = 0;
  for (int a = 0; a < Adders; ++a) {
    std::ifstream done(windowsDir_.file("klara-" + std::to_string(a) + ".txt"));
    for (std::string line; std::getline(done, line); ++reported)
      EXPECT_NE(std::find(listed.begin(), listed.end(), plat::FromUtf8(line)), listed.end()) << line << " was lost";
  }
  EXPECT_GT(reported, 0) << "no add succeeded: the race was not run";
  EXPECT_TRUE(WIFEXITED(rewriterStatus) && WEXITSTATUS(rewriterStatus) == 0) << "no rewrite ran";
  EXPECT_NE(std::find(listed.begin(), listed.end(), u"Anna <555>"), listed.end());
}

}  // namespace

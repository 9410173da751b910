// Writes that really fail: each operation runs in a child process whose file
// size limit stops its writes half-way (with SIGXFSZ ignored, a write beyond
// the limit fails as on a full disk). The phonebook is left byte for byte as
// it was, and no temporary file stays behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "phonebook_fixture.h"
#include "phonebook_operations.h"
#include "plat/system.h"
#include "plat/text.h"
#include "store/phonebook_convert.h"
#include "store/phonebook_store.h"

namespace {

using Status = PhonebookStatus;

class FailedWrites : public PhonebookTest {
 protected:
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(windowsDir_.path()))
      names.insert(entry.path().filename().string());
    return names;
  }
};

// The exit status of body run in a child whose files cannot grow beyond
// limit bytes; -1 when the child did not exit by itself.
int RunWithSizeLimit(rlim_t limit, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit bound{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &bound) != 0) _exit(100);
    _exit(body());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Filler entries that make the phonebook a few kilobytes long.
std::string LongPhonebook() {
  std::string records;
  for (int i = 0; i < 40; ++i)
    records += EntryRecord("Fyll " + std::to_string(i), "100" + std::to_string(i), EntryRest(std::string(60, 'x')));
  return StartingPhonebook() + records;
}

TEST_F(FailedWrites, AFailedWriteLeavesThePhonebookAsItWasAndNoTemporaryFile) {
  const std::string bytes = LongPhonebook();
  for (const PhonebookOperation& op : PhonebookOperations()) {
    if (op.after == StartingPhonebook()) continue;  // a lookup writes nothing
    SCOPED_TRACE(op.name);
    const std::u16string path = UsePhonebook("bok.TFD", bytes);
    const std::set<std::string> before = Files();
    // An append stops a few bytes into its record, a rewrite half-way through its copy.
    const rlim_t limit = op.rewrites ? bytes.size() / 2 : bytes.size() + 5;
    EXPECT_EQ(RunWithSizeLimit(limit, [&] { return static_cast<int>(op.run()); }), static_cast<int>(Status::DiskError));
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(FailedWrites, AFailedConversionOrSaveAsLeavesTheTargetAsItWas) {
  std::string old = "LORIM_TESK_TYBO_FAX_DATA_FILE_1000\n";
  for (int g = 0; g < 30; ++g)
    old += "\1Grupp " + std::to_string(g) + "\2\n1\nBo " + std::to_string(g) +
           "\3"
           "1\3\3\3\3\3\n";
  WriteBytes(PathOf("gammal.TFD"), old);
  const std::u16string current = UsePhonebook("bok.TFD", LongPhonebook());
  struct Case {
    const char* name;
    bool targetExists;
    std::function<int(const std::u16string& target)> run;
    int failed;  // the child's status for the failure
  } cases[] = {
      {"conversion over a file", true,
       [&](const std::u16string& target) {
         return static_cast<int>(ConvertOldPhonebook(window_, PathOf("gammal.TFD"), target, Status::Version1000));
       },
       static_cast<int>(Status::DiskError)},
      {"conversion to a new name", false,
       [&](const std::u16string& target) {
         return static_cast<int>(ConvertOldPhonebook(window_, PathOf("gammal.TFD"), target, Status::Version1000));
       },
       static_cast<int>(Status::DiskError)},
      {"save as over a file", true,
       [&](const std::u16string& target) { return plat::CopyFile(current, target, false) ? 0 : 1; }, 1},
      {"save as to a new name", false,
       [&](const std::u16string& target) { return plat::CopyFile(current, target, false) ? 0 : 1; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u16string target = PathOf("ny.TFD");
    std::filesystem::remove(plat::ToUtf8(target));
    if (c.targetExists) WriteBytes(target, Phonebook(EntryRecord("Kvar", "7")));
    const std::set<std::string> before = Files();
    EXPECT_EQ(RunWithSizeLimit(200, [&] { return c.run(target); }), c.failed);
    EXPECT_EQ(Files(), before);
    if (c.targetExists) {
      EXPECT_EQ(ReadBytes(target), Phonebook(EntryRecord("Kvar", "7")));
    }
    EXPECT_EQ(ReadBytes(PathOf("gammal.TFD")), old);
    EXPECT_EQ(ReadBytes(current), LongPhonebook());
  }
}

}  // namespace

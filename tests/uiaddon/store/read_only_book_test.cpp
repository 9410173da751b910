// A book the user may read but not write: in a process of an unprivileged
// user (root may write every file), it is listed, looked up and expanded,
// and every change is refused before anything is touched with one message.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iterator>

#include "phonebook_fixture.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/text.h"
#include "store/phonebook_store.h"
#include "support/child_program.h"

namespace {

using Status = PhonebookStatus;

class ReadOnlyBook : public PhonebookTest {};

// What the child checks, one bit a failure.
enum Check : int {
  // Each value is its own bit, so failures add up in one exit status: 34 means LookedUp and
  // OneMessage. All seven make 127, which fits the 8 bits an exit status keeps.
  Listed = 1,
  LookedUp = 2,
  Expanded = 4,
  ChangesRefused = 8,
  RefusedAtOnce = 16,
  OneMessage = 32,
  SwitchedUser = 64
};

TEST_F(ReadOnlyBook, IsReadWholeAndEveryChangeIsRefusedWithOneMessage) {
  const std::string bytes = Phonebook(EntryRecord("Anna", "555") + GroupRecord("G", {{"Anna", "555"}}));
  const std::u16string path = UsePhonebook("kontor.TFD", bytes);
  // The other user needs search rights on the directory to reach the book. With 0755 and 0644 that
  // user can read it, but neither write it nor create a file beside it.
  ASSERT_EQ(chmod(windowsDir_.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(plat::ToUtf8(path).c_str(), 0644), 0);
  unsigned uid = 0, gid = 0;
  ASSERT_EQ(geteuid(), 0u) << "the test must run as root to read the book as another user";
  // The ids are looked up before the fork, while a failed ASSERT can still be reported by the test
  // itself.
  ASSERT_TRUE(NobodyIds(uid, gid)) << "no user nobody to read the book as";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group is changed first, since setgid is refused once setuid has given up root. On
    // failure the child leaves at once, as checks run as root would prove nothing.
    if (setgid(gid) != 0 || setuid(uid) != 0) _exit(SwitchedUser);
    int failed = 0;
    if (LoadPhonebookList(window_, OrderedList) != 1 || Items(OrderedList).size() != 2) failed |= Listed;
    FaxRecipient r = DefaultFaxRecipient;
    PhonebookInfo info{};
    if (LookupEntry(u"Anna <555>", r, info) != Status::Ok) failed |= LookedUp;
    if (ExpandGroup(window_, SortedList, u"G", ExpandToMemberList) != 1 || Items(SortedList).size() != 1)
      failed |= Expanded;
    // One change that appends, one that deletes and one that replaces; a single other status sets
    // the bit.
    if (StoreEntry(u"", r, info, StoreMode::AppendNew) != Status::CannotOpen ||
        DeleteRecord(u"[G]", GroupItem) != Status::CannotOpen ||
        StoreEntry(u"Anna <555>", r, info, StoreMode::ReplaceSame) != Status::CannotOpen)
      failed |= ChangesRefused;
    // Two answers are queued, one for each box: the refusal before a dialog opens and the error
    // shown after a failed store. Both must carry the same text.
    user_.answer(plat::IDOK).answer(plat::IDOK);
    if (!RefuseChangeOfReadOnlyPhonebook(window_, u"Nytt")) failed |= RefusedAtOnce;
    ShowPhonebookError(window_, currentPhonebookPath, u"Ny enskild post", ErrorCannotOpen);
    const std::u16string text = u"Faxboken är skrivskyddad och kan inte ändras - " + path;
    if (Boxes().size() != 2 || Boxes()[0].text != text || Boxes()[1].text != text) failed |= OneMessage;
    _exit(failed);
  }
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  // The child's own EXPECTs could not reach this process, so the bits are printed for reading back
  // against Check.
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks (bits of Check): " << WEXITSTATUS(status);
  EXPECT_EQ(ReadBytes(path), bytes);
  // A default directory_iterator is the end, so the distance counts the directory's entries: the
  // book and no leftover copy.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(windowsDir_.path()), {}), 1);
}

TEST_F(ReadOnlyBook, TheOpenDialogTakesABookThatCannotBeWritten) {
  const std::u16string path = UsePhonebook("kontor.TFD", Phonebook());
  ASSERT_EQ(chmod(plat::ToUtf8(path).c_str(), 0444), 0);
  user_.chooseFile(path);
  std::u16string name;
  EXPECT_EQ(ChoosePhonebookFile(window_, name, ChooseOpen), 1);
  EXPECT_EQ(name, path);
  EXPECT_TRUE(Boxes().empty()) << "the dialog refused a read-only book";
}

}  // namespace

// The phonebook dialog's file commands never write to a read-only file: the
// file dialog refuses it for a new book and a copy and stays open for
// another name; a shared book the user may only read opens, and every
// change to it is refused before anything is asked.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "phonebook_dialog_fixture.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "support/child_program.h"
#include "plat/file_dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

namespace {

using ReadOnlyChoice = PhonebookWindowTest;

// One script serves both commands: the steps choose the locked file, press OK on the refusal, then
// choose a second name. The journal must end with one message box and one file dialog, which shows
// that the second name was taken by the same dialog and not by a reopened one.
TEST_F(ReadOnlyChoice, NewAndSaveAsRefuseAReadOnlyFileAndTakeTheNextName) {
  struct Case {
    int button;
    const char16_t* title;
    std::string expectedBytes;  // of the file made under the second name
  } cases[] = {
      {IDC_NEW_PHONEBOOK, u"Nytt", "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n"},
      {IDC_SAVE_PHONEBOOK_AS, u"Spara som", "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n" + EntryRecord("Anna", "555")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::ToUtf8(c.title));
    WriteBook(EntryRecord("Anna", "555"));
    const std::u16string locked = Path("SKYDDAD.TFD"), chosen = Path("NY.TFD");
    // Each case starts from DEFAULT.TFD.
    std::remove(plat::ToUtf8(chosen).c_str());
    std::remove(plat::ToUtf8(Path("TFD.INI")).c_str());
    { std::ofstream(plat::ToUtf8(locked), std::ios::binary) << "skyddad"; }
    // Mode 0444 does not stop root from writing, and the other test in this file needs root. The
    // unchanged bytes checked below therefore cannot be owed to the system refusing the write.
    ASSERT_EQ(chmod(plat::ToUtf8(locked).c_str(), 0444), 0);
    // The journal gathers records over the whole test, so without this the second case would find
    // two boxes and two dialogs.
    plat::TheJournal().clear();
    user_.onDialog(IDD_PHONEBOOK, [&](plat::Wnd d) {
      plat::user::Click(d, c.button);
      EXPECT_EQ(plat::inspect::Caption(d), u"Faxbok - " + chosen);
      plat::user::Click(d, plat::IDCANCEL);
    });
    // The second name is given as NY, while the caption, the file and the current path are all
    // expected as NY.TFD: the extension is added on the way.
    user_.chooseFile(locked).answer(plat::IDOK).chooseFile(Path("NY"));
    EXPECT_EQ(RunDialog(IDD_PHONEBOOK), 0);

    EXPECT_EQ(FileBytes(locked), "skyddad");
    EXPECT_EQ(FileBytes(chosen), c.expectedBytes);
    EXPECT_EQ(currentPhonebookPath, chosen);
    const auto& boxes = plat::TheJournal().messageBoxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, locked + u"\nFilen är skrivskyddad.\nFörsök igen med ett annat filnamn.");
    EXPECT_EQ(boxes[0].caption, c.title);
    const auto& dialogs = plat::TheJournal().fileDialogs;
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].request.flags, plat::OFN_HIDEREADONLY | plat::OFN_LONGNAMES | plat::OFN_NOREADONLYRETURN);
    // The next case writes the same file again, and an unprivileged user could not open it for
    // writing at 0444.
    chmod(plat::ToUtf8(locked).c_str(), 0644);
  }
}

TEST_F(ReadOnlyChoice, ABookTheUserMayOnlyReadOpensAndRefusesEveryChange) {
  // Root's book in root's folder; the dialog run by an unprivileged user,
  // whose own Windows directory is a folder beside it.
  ASSERT_EQ(chmod(windowsDir_.path().c_str(), 0755), 0);
  const std::u16string shared = Path("KONTOR.TFD");
  const std::string bytes = "LORIM_TESK_TYBO_FAX_DATA_FILE_2000\n" + EntryRecord("Anna", "555") + GroupRecord("G", {});
  std::ofstream(plat::ToUtf8(shared), std::ios::binary) << bytes;
  // The owner may write and everybody else only read; with the folder at 0755 others can enter it
  // but create nothing there.
  ASSERT_EQ(chmod(plat::ToUtf8(shared).c_str(), 0644), 0);
  const std::string own = windowsDir_.file("egen");
  std::filesystem::create_directory(own);
  unsigned uid = 0, gid = 0;
  // Both chown to another user and the switch of user in the child need root.
  ASSERT_EQ(geteuid(), 0u) << "the test must run as root to run the dialog as another user";
  ASSERT_TRUE(NobodyIds(uid, gid)) << "no user nobody to run the dialog as";
  ASSERT_EQ(chown(own.c_str(), uid, gid), 0);

  // Giving up root cannot be undone, so it happens in a child and the parent stays able to check
  // and clean up.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first: once the user is switched, the process no longer has the right to
    // change its group.
    if (setgid(gid) != 0 || setuid(uid) != 0) _exit(2);
    plat::SetSetting("PLOV_WINDIR", own);
    // Only the dialog step changes this. If the dialog never opens it stays true, and the missing
    // message boxes give exit code 4 instead of 3.
    bool seen = true;
    user_.onDialog(IDD_PHONEBOOK, [&](plat::Wnd d) {
      plat::user::Click(d, IDC_OPEN_PHONEBOOK);
      seen = plat::inspect::Caption(d) == u"Faxbok - " + shared &&
             plat::inspect::Items(d, IDC_PHONEBOOK_LIST) == std::vector<std::u16string>{u"Anna <555>", u"[G]"};
      plat::user::Select(d, IDC_PHONEBOOK_LIST, {0});
      plat::user::Click(d, IDC_NEW_RECORD);
      plat::user::Click(d, IDC_DELETE_RECORDS);
      plat::user::Click(d, IDC_IMPORT);
      plat::user::Click(d, plat::IDCANCEL);
    });
    // One file name is for the open command; the three OKs answer the refusals of new, delete and
    // import in click order.
    user_.chooseFile(shared).answer(plat::IDOK).answer(plat::IDOK).answer(plat::IDOK);
    RunDialog(IDD_PHONEBOOK);
    const auto& boxes = plat::TheJournal().messageBoxes;
    const std::u16string text = u"Faxboken är skrivskyddad och kan inte ändras - " + shared;
    const bool refused = boxes.size() == 3 && boxes[0].caption == u"Nytt" &&
                         boxes[1].caption == u"Ta bort poster från faxbok" &&
                         boxes[2].caption == u"Importera faxmottagare" && boxes[0].text == text &&
                         boxes[1].text == text && boxes[2].text == text;
    // A failed expectation in the child would not reach the parent's test result, so the outcome
    // travels as an exit code, the first failed check winning. _exit also skips the destructors,
    // which belong to the parent's run.
    _exit(!seen ? 3 : !refused ? 4 : !user_.failures().empty() || !user_.finished() ? 5 : 0);
  }
  int status = -1;
  // Status starts at -1, which does not read as a normal exit, so a failed wait cannot pass for
  // success.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "2: no switch of user, 3: the book was not opened and listed, 4: a change was not refused with the "
         "read-only message, 5: the person's steps went wrong; status "
      << status;
  EXPECT_EQ(FileBytes(shared), bytes);
}

}  // namespace

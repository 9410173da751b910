// The phonebook dialog's file commands never take a read-only file: the
// file dialog refuses it and stays open for another name.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "phonebook_dialog_fixture.h"
#include "plat/dialog.h"
#include "plat/file_dialog.h"
#include "plat/shell.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_store.h"

namespace {

using ReadOnlyChoice = PhonebookWindowTest;

// Runs both commands through the same course: a write-protected file is chosen and refused, then a
// second name is accepted. The outcomes differ only in the new file's content: New leaves the
// header line alone, while Save As also carries over the open book's entry.
TEST_F(ReadOnlyChoice, NewAndSaveAsRefuseAReadOnlyFileAndTakeTheNextName) {
  // The title serves twice, as the trace label and as the expected caption of the refusal.
  struct Case {
    int button;
    const char16_t* title;
    std::string expectedBytes;   // of the file made under the second name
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
    // The first case ends with NY.TFD as the current phonebook. Neither that file nor the settings
    // may be left for the second case to start from.
    std::remove(plat::ToUtf8(Path("TFD.INI")).c_str());
    {
      // The inner block closes the stream, so the bytes are on disk before the file is made
      // read-only.
      std::ofstream(plat::ToUtf8(locked), std::ios::binary) << "skyddad";
    }
    ASSERT_EQ(chmod(plat::ToUtf8(locked).c_str(), 0444), 0);
    // Boxes and file dialogs are counted per case, so records of the previous round must go.
    plat::TheJournal().clear();
    user_.onDialog(IDD_PHONEBOOK, [&](plat::Wnd d) {
      plat::user::Click(d, c.button);
      EXPECT_EQ(plat::inspect::Caption(d), u"Faxbok - " + chosen);
      plat::user::Click(d, plat::IDCANCEL);
    });
    // The OK answers the refusal of the first name. The second is given without its extension and
    // still ends up as NY.TFD.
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
    // Two names were chosen but only one dialog was recorded: it stayed open after the refusal and
    // was not opened a second time.
    ASSERT_EQ(dialogs.size(), 1u);
    // OFN_NOREADONLYRETURN is what makes the file dialog itself turn down a write-protected file.
    EXPECT_EQ(dialogs[0].request.flags,
              plat::OFN_HIDEREADONLY | plat::OFN_LONGNAMES | plat::OFN_NOREADONLYRETURN);
    // Makes the file writable again so that the next round can open it for writing.
    chmod(plat::ToUtf8(locked).c_str(), 0644);
  }
}

}  // namespace

/*
 * Runs the phonebook dialog in its two forms, selecting recipients and managing phonebook files,
 * and checks the working list, the files and the message boxes. Recipients go from the phonebook
 * list to the selected list and, when the dialog closes, into the globals workingList and
 * workingInfo. Several tests rewrite the book on disk while the dialog is open, to tell what it
 * reads again from what it keeps in memory. Steps are queued both before and after the first
 * dialog step, but always ahead of RunDialog.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dialog_support/import_launcher.h"
#include "dialog_support/recipient_list_state.h"
#include "fax_records.h"
#include "phonebook_dialog_fixture.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/phonebook_info.h"
#include "store/phonebook_file.h"
#include "store/phonebook_store.h"
#include "support/file_bytes.h"

namespace {

constexpr int Selection = IDD_PHONEBOOK_SELECTION;
constexpr int Management = IDD_PHONEBOOK;
using Lines = std::vector<std::u16string>;

class PhonebookDialog : public PhonebookWindowTest {
 protected:
  void SetUp() override {
    PhonebookWindowTest::SetUp();
    // Gives the sorted list Anna, Bo, Cia and [Team] the indexes 0 to 3 used by the selections
    // below.
    WriteBook(EntryRecord("Anna", "555") + EntryRecord("Bo", "777") + EntryRecord("Cia", "888") +
              GroupRecord("Team", {{"Anna", "555"}, {"Bo", "777"}, {"Cia", "888"}}));
    workingInfo = info_;
  }
  // Runs parallel to workingList.entries: the same index stands for the same recipient, with room
  // for the largest list allowed.
  PhonebookInfo info_[MaxRecipients]{};
};

TEST_F(PhonebookDialog, AddedLinesArriveInReverseAndOkFillsThemFromThePhonebook) {
  user_.onDialog(Selection, [](plat::Wnd d) {
    EXPECT_EQ(plat::inspect::Caption(d), u"Faxbok - " + currentPhonebookPath);
    EXPECT_EQ(plat::inspect::Limit(d, IDC_SEARCH), 32);
    plat::user::Select(d, IDC_PHONEBOOK_LIST, {0, 1, 2});
    plat::user::Click(d, IDC_ADD_TO_SELECTION);
    // The three lines were picked from top to bottom but arrive last one first, and OK keeps this
    // order in workingList.
    EXPECT_EQ(plat::inspect::Items(d, IDC_SELECTED_LIST), (Lines{u"Cia <888>", u"Bo <777>", u"Anna <555>"}));
    plat::user::Click(d, plat::IDOK);
  });
  EXPECT_EQ(RunDialog(Selection), 1);
  ASSERT_EQ(workingList.count, 3);
  EXPECT_STREQ(workingList.entries[0].name, "Cia");
  EXPECT_STREQ(workingList.entries[2].faxNumber, "555");
  // Index 1 is Bo in both arrays. The details come from the phonebook record, which fromPhonebook
  // marks.
  EXPECT_EQ(std::u16string(info_[1].name), u"Bo");
  EXPECT_EQ(info_[1].fromPhonebook, 1);
  EXPECT_TRUE(plat::TheJournal().messageBoxes.empty());
}

TEST_F(PhonebookDialog, AGroupBeyondTheLimitAddsWhatFitsAndWarns) {
  // One below the limit of 50, so that a group of three fits only in part.
  workingList.count = 49;
  for (int k = 0; k < 49; ++k) {
    workingList.entries[k] = DefaultFaxRecipient;
    std::snprintf(workingList.entries[k].name, FaxTextField, "R%d", k);
    std::strcpy(workingList.entries[k].faxNumber, "1");
  }
  user_.onDialog(Selection, [](plat::Wnd d) {
    plat::user::Select(d, IDC_PHONEBOOK_LIST, {3});
    plat::user::Click(d, IDC_ADD_TO_SELECTION);
    EXPECT_EQ(plat::inspect::Items(d, IDC_SELECTED_LIST).size(), 50u);
    // Anna, the first member of the group, takes the one free place; Bo and Cia are left out and
    // the warning appears.
    EXPECT_EQ(plat::inspect::Items(d, IDC_SELECTED_LIST).back(), u"Anna <555>");
    plat::user::Click(d, plat::IDCANCEL);
  });
  user_.answer(plat::IDOK);
  EXPECT_EQ(RunDialog(Selection), 0);
  // Cancel gives the result 0, yet the list has grown from 49 to 50: the added recipient is kept.
  EXPECT_EQ(workingList.count, 50);
  const auto& boxes = plat::TheJournal().messageBoxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(
      boxes[0].text,
      u"Antalet mottagare i listan har uppnått den övre gränsen på 50 poster.\nVissa poster har inte lagts till.");
  EXPECT_EQ(boxes[0].type & plat::MB_ICONMASK, plat::MB_ICONWARNING);
}

TEST_F(PhonebookDialog, OkWithADeletedPlaceholderKeepsTheLineAndReportsADatabaseError) {
  user_.onDialog(Selection, [this](plat::Wnd d) {
    plat::user::Select(d, IDC_PHONEBOOK_LIST, {0});
    plat::user::Click(d, IDC_ADD_TO_SELECTION);
    // The open dialog still shows the lines it loaded, so Anna can be confirmed although her
    // record is gone from the file.
    WriteBook(EntryRecord("Bo", "777"));  // someone else deleted Anna meanwhile
    plat::user::Click(d, plat::IDOK);
  });
  user_.answer(plat::IDOK);
  EXPECT_EQ(RunDialog(Selection), 1);
  // The recipient is not dropped. Name and number come from the display line, which is all that is
  // left of her.
  ASSERT_EQ(workingList.count, 1);
  EXPECT_STREQ(workingList.entries[0].name, "Anna");
  EXPECT_STREQ(workingList.entries[0].faxNumber, "555");
  EXPECT_EQ(std::u16string(info_[0].faxNumber), u"555");
  const auto& boxes = plat::TheJournal().messageBoxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"Namn: Anna\nFaxnr: 555\n\nDatabasfel.\nDet går inte att hämta egenskaper för mottagare.");
  EXPECT_EQ(boxes[0].caption, u"Se egenskaper för mottagare");
  // Compares the whole type, so the box has an OK button and no icon, unlike the warnings in other
  // tests.
  EXPECT_EQ(boxes[0].type, plat::MB_OK);
}

TEST_F(PhonebookDialog, OpeningTheCurrentFileDoesNotEvenReload) {
  user_.onDialog(Management, [this](plat::Wnd d) {
    // Puts one entry in the file behind the dialog's back: a reload would show one line instead of
    // the four still expected below.
    WriteBook(EntryRecord("Dan", "999"));
    plat::user::Click(d, IDC_OPEN_PHONEBOOK);
    EXPECT_EQ(plat::inspect::Items(d, IDC_PHONEBOOK_LIST).size(), 4u);
    plat::user::Click(d, plat::IDCANCEL);
  });
  user_.chooseFile(Path("DEFAULT"));  // the extension is found without being typed
  EXPECT_EQ(RunDialog(Management), 0);
  EXPECT_TRUE(plat::TheJournal().messageBoxes.empty());
}

TEST_F(PhonebookDialog, SaveAsCopiesWithoutReloadingAndIgnoresItsOwnName) {
  const std::u16string copy = Path("COPY.TFD");
  // An existing target file makes the dialog ask before replacing it.
  std::ofstream(plat::ToUtf8(copy)) << "old";
  user_.onDialog(Management, [&](plat::Wnd d) {
    plat::user::Click(d, IDC_SAVE_PHONEBOOK_AS);  // its own name: nothing
    EXPECT_EQ(currentPhonebookPath, book_);
    // From here the file holds Dan alone while the list shows four lines. The copy must equal the
    // file, so it is made from the disk and not from the list.
    WriteBook(EntryRecord("Dan", "999"));
    plat::user::Click(d, IDC_SAVE_PHONEBOOK_AS);  // COPY exists: No, then Yes
    EXPECT_EQ(plat::inspect::Caption(d), u"Faxbok - " + copy);
    EXPECT_EQ(plat::inspect::Items(d, IDC_PHONEBOOK_LIST).size(), 4u);
    plat::user::Click(d, plat::IDCANCEL);
  });
  user_.chooseFile(book_);
  // Serves a single click: answering No brings the file dialog back for another choice, and Yes
  // then lets the copy go ahead. "COPY" is completed to "COPY.TFD" before the question is asked.
  user_.chooseFile(Path("COPY")).answer(plat::IDNO).chooseFile(copy).answer(plat::IDYES);
  EXPECT_EQ(RunDialog(Management), 0);
  EXPECT_EQ(currentPhonebookPath, copy);
  EXPECT_EQ(FileBytes(copy), FileBytes(book_));
  const auto& boxes = plat::TheJournal().messageBoxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, copy + u"\nFilen finns redan. Vill du ersätta den?");
  EXPECT_EQ(boxes[0].caption, u"Spara som");
  // The second button is the default, so pressing Enter by habit does not replace the file.
  EXPECT_EQ(boxes[0].type, plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_DEFBUTTON2);
}

// Writes the exchange file the import reads: a 32-bit count in the machine's byte order, then for
// each record two fixed fields of FaxTextField bytes. The count is passed separately, so the
// caller must keep it in step with the records.
void WriteNameNumberFile(const std::u16string& path, std::int32_t count,
                         const std::vector<std::pair<std::string, std::string>>& records) {
  std::ofstream out(plat::ToUtf8(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&count), sizeof count);
  for (const auto& [name, number] : records) {
    // Zeroed anew for each record, so the rest of each field is zeros. Name and number must each
    // be shorter than FaxTextField, as strcpy checks no length.
    char fields[2 * FaxTextField]{};
    std::strcpy(fields, name.c_str());
    std::strcpy(fields + FaxTextField, number.c_str());
    out.write(fields, sizeof fields);
  }
}

TEST_F(PhonebookDialog, CancelAtTheSecondDuplicateStopsTheImportAndDeletesTheFile) {
  exchangePath = Path("DB120000.TMP");
  // Anna is a duplicate answered Yes and is replaced, Dan is new and goes in without a question,
  // Bo is a duplicate answered Cancel, which ends the import before Eva is stored.
  WriteNameNumberFile(exchangePath, 4, {{"Anna", "555"}, {"Dan", "999"}, {"Bo", "777"}, {"Eva", "111"}});
  user_.onDialog(Management, [](plat::Wnd d) {
    plat::SendMessage(d, plat::WM_COMMAND, IDM_IMPORT_NAME_NUMBER, 0);
    EXPECT_EQ(plat::inspect::Items(d, IDC_PHONEBOOK_LIST),
              (Lines{u"Anna <555>", u"Bo <777>", u"Cia <888>", u"Dan <999>", u"[Team]"}));
    plat::user::Click(d, plat::IDCANCEL);
  });
  user_.answer(plat::IDYES).answer(plat::IDCANCEL);
  EXPECT_EQ(RunDialog(Management), 0);
  // The exchange file is removed even though the import was cancelled.
  EXPECT_FALSE(plat::FileExists(exchangePath));
  const std::string bytes = FileBytes(book_);
  EXPECT_NE(bytes.find("\1Dan\3"
                       "999\3"),
            std::string::npos);
  // What was imported before Cancel stays, as Dan shows; what came after is missing.
  EXPECT_EQ(bytes.find("Eva"), std::string::npos);
  // Anna was replaced by the imported record: moved behind the group.
  EXPECT_GT(bytes.find("\1Anna\3"), bytes.find("\2Team\3"));
  const auto& boxes = plat::TheJournal().messageBoxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text,
            u"Namn: Bo\nFaxnr: 777\n\nMottagarnamnet finns redan i den aktuella faxboken.\nVill du ändra det?");
  EXPECT_EQ(boxes[1].caption, u"Importera faxmottagare");
  EXPECT_EQ(boxes[1].type, plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION);
}

TEST_F(PhonebookDialog, ABookHeldByAnotherProgramIsSaidToBeInUse) {
  const std::u16string held = Path("HALLEN.TFD");
  WriteBytes(held, Phonebook(EntryRecord("Bo", "1")));
  // Two pipes keep the processes in step: "taken" tells the test that the book is held, "done"
  // tells the holder to let go.
  int taken[2], done[2];
  ASSERT_EQ(pipe(taken), 0);
  ASSERT_EQ(pipe(done), 0);
  // A real second process holds the book, so the sharing conflict is one between programs.
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    plat::File file =
        plat::File::open(held, plat::FileAccess::ReadWrite, plat::FileShare::Exclusive, plat::FileCreate::OpenExisting);
    char byte = 1;
    if (file) (void)!write(taken[1], &byte, 1);
    (void)!read(done[0], &byte, 1);
    // Leaves the child at once, without running the exit handlers and buffer flushes it inherited
    // from the test process.
    _exit(0);
  }
  char byte = 0;
  // Waits until the holder has the book open, since the dialog could otherwise get to it first.
  ASSERT_EQ(read(taken[0], &byte, 1), 1) << "the other program did not take the book";
  // Shortens the wait for a held book so the test ends quickly; TearDown restores the usual value.
  phonebookLockWaitMs = 50;
  user_.onDialog(Management, [&](plat::Wnd d) {
    plat::user::Click(d, IDC_OPEN_PHONEBOOK);
    // The failed open must leave the former book current, which the caption shows.
    EXPECT_EQ(plat::inspect::Caption(d), u"Faxbok - " + book_) << "another book took its place";
    plat::user::Click(d, plat::IDCANCEL);
  });
  user_.chooseFile(held).answer(plat::IDOK);
  EXPECT_EQ(RunDialog(Management), 0);
  (void)!write(done[1], &byte, 1);
  // The byte written just before ends the holder's read. Waiting without it would never return, as
  // the holder exits only after that read.
  waitpid(holder, nullptr, 0);
  for (int fd : {taken[0], taken[1], done[0], done[1]}) close(fd);
  const auto& boxes = plat::TheJournal().messageBoxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"Faxboken används av ett annat program - " + held);
  EXPECT_EQ(boxes[0].caption, u"Öppna");
}

}  // namespace

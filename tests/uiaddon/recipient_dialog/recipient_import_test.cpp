// The import result: the exchange file the import program leaves replaces
// the recipient list.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dialog_support/import_launcher.h"
#include "dialog_support/recipient_list_state.h"
#include "fax_records.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "recipient_dialog_fixture.h"
#include "resources/plovui_ids.h"

namespace {
using Lines = std::vector<std::u16string>;

// The stated count and the number of records are kept apart so that a case can make them disagree:
// {5, 2} claims five records in a file that holds two.
struct ExchangeFile {
  int command;          // IDM_IMPORT_NAME_NUMBER or IDM_IMPORT_WHOLE_ENTRIES
  std::int32_t stated;  // the count at the start of the file
  int written;          // records actually in the file
};

// Writes the raw four-byte count, then the records back to back. A whole entry is the complete
// FaxRecipient; a name-and-number record is just two blocks of FaxTextField bytes, so the settings
// never reach the file.
void WriteExchangeFile(const std::string& path, const ExchangeFile& file) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file.stated), sizeof file.stated);
  for (int i = 0; i < file.written; ++i) {
    FaxRecipient entry = DefaultFaxRecipient;
    const std::string name = "Import " + std::to_string(i);
    // size() + 1 copies the terminating zero as well; the bytes after it stay as the template has
    // them.
    std::memcpy(entry.name, name.c_str(), name.size() + 1);
    std::memcpy(entry.faxNumber, "900", 4);
    // A mode that differs from the one expected of name-and-number records, so that the final
    // check can tell whether the file's setting or the template's was used.
    entry.commMode = CommModeF4800;
    if (file.command == IDM_IMPORT_WHOLE_ENTRIES)
      out.write(reinterpret_cast<const char*>(&entry), sizeof entry);
    else
      out.write(entry.name, FaxTextField).write(entry.faxNumber, FaxTextField);
  }
}

// The entries share one name and differ only in the number, "0" to "9". The number is built as a
// single character, so the loop cannot go past ten.
void AddTen(plat::Wnd dialog) {
  for (int i = 0; i < 10; ++i) AddTyped(dialog, u"Gammal", std::u16string(1, char16_t(u'0' + i)));
}

// The command is queued, not sent, so the dialog handles it from its message loop after the
// posting step has returned.
void PostResult(plat::Wnd dialog, int command) {
  plat::PostMessage(dialog, plat::WM_COMMAND, plat::MakeWParam(static_cast<unsigned>(command), 0), 0);
}
}  // namespace

class ImportResultTest : public RecipientDialogTest {
 protected:
  void SetUp() override {
    RecipientDialogTest::SetUp();
    // This is the wide form of the path that WriteExchangeFile is given below; the two must name
    // the same file.
    exchangePath = plat::AnsiToWide(windowsDir.file("DB143005.TMP"));
  }
};

// Never more than 50 records, and never past the end of the file.
TEST_F(ImportResultTest, ReplacesTheListWithTheWholeRecordsOfTheFile) {
  struct Case {
    ExchangeFile file;
    int expected;
  };
  // In turn: both record layouts read in full, 60 records cut to 50, a count of 5 with only 2
  // records behind it, and a negative count, which empties the list.
  const Case cases[] = {
      {{IDM_IMPORT_WHOLE_ENTRIES, 3, 3}, 3},    {{IDM_IMPORT_NAME_NUMBER, 3, 3}, 3},
      {{IDM_IMPORT_WHOLE_ENTRIES, 60, 60}, 50}, {{IDM_IMPORT_WHOLE_ENTRIES, 5, 2}, 2},
      {{IDM_IMPORT_NAME_NUMBER, -4, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.command * 1000 + c.file.stated);
    plat::StepUser user;
    user.onDialog(IDD_RECIPIENTS,
                  [&](plat::Wnd d) {
                    // Ten old entries make replacing distinct from appending: a file of three must
                    // leave 3 items, not 13.
                    AddTen(d);
                    // The file has to be complete before the command is posted, since the command
                    // is what makes the dialog read it.
                    WriteExchangeFile(windowsDir.file("DB143005.TMP"), c.file);
                    PostResult(d, c.file.command);
                  })
        .onDialog(IDD_RECIPIENTS, [&](plat::Wnd d) {
          const Lines items = plat::inspect::Items(d, IDC_RECIPIENT_LIST);
          ASSERT_EQ(items.size(), static_cast<std::size_t>(c.expected));
          if (c.expected > 0) {
            // The last item shows which records were kept. For 60 records it is "Import 49 <900>",
            // so the first fifty stay and the rest are dropped.
            EXPECT_EQ(items.back(), u"Import " + plat::AnsiToWide(std::to_string(c.expected - 1)) + u" <900>");
            EXPECT_EQ(plat::inspect::Selection(d, IDC_RECIPIENT_LIST), std::vector<int>{0});
          }
          EXPECT_EQ(plat::inspect::Enabled(d, IDC_ADD_RECIPIENT), c.expected < 50);
          EXPECT_EQ(plat::inspect::Enabled(d, IDC_REMOVE_FROM_LIST), c.expected > 0);
          plat::user::Click(d, plat::IDCANCEL);
        });
    Run(user);
    // The dialog was left with Cancel, yet the list holds the imported records: an import takes
    // effect at once and is not undone.
    EXPECT_EQ(recipientList.count, c.expected);
    EXPECT_FALSE(plat::FileExists(exchangePath));
    if (c.expected > 0) {
      // Name-and-number records start from the template; whole entries keep their settings.
      EXPECT_EQ(recipientList.entries[0].commMode,
                c.file.command == IDM_IMPORT_WHOLE_ENTRIES ? CommModeF4800 : CommModeG3Auto);
      EXPECT_EQ(recipientList.entries[0].sendMode, '0');
    }
  }
}

TEST_F(ImportResultTest, AMissingExchangeFileLeavesTheList) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  AddTen(d);
                  PostResult(d, IDM_IMPORT_WHOLE_ENTRIES);
                })
      .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) {
        // A file that is absent differs from one that states no records: the former keeps the ten
        // entries, the latter clears them.
        EXPECT_EQ(plat::inspect::Items(d, IDC_RECIPIENT_LIST).size(), 10u);
        plat::user::Click(d, plat::IDOK);
      });
  EXPECT_EQ(Run(user), 1);
  EXPECT_EQ(recipientList.count, 10);
}

// Cancelling the question starts nothing and keeps the list.
TEST_F(ImportResultTest, StartingAnImportOverAListAsksFirst) {
  plat::StepUser user;
  user.onDialog(IDD_RECIPIENTS,
                [](plat::Wnd d) {
                  AddTyped(d, u"Anna", u"1");
                  plat::user::Click(d, IDC_IMPORT);
                })
      .answer(plat::IDCANCEL)
      .onDialog(IDD_RECIPIENTS, [](plat::Wnd d) {
        // One entry is already enough to bring up the question.
        EXPECT_EQ(plat::inspect::Items(d, IDC_RECIPIENT_LIST), Lines{u"Anna <1>"});
        plat::user::Click(d, plat::IDCANCEL);
      });
  Run(user);
  const auto& boxes = plat::TheJournal().messageBoxes;
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            u"De importerade posterna kommer att ersätta alla mottagare som för närvarande finns "
            u"med i listrutan.\nVill du fortsätta?");
  EXPECT_EQ(boxes[0].caption, u"Importera faxmottagare");
  EXPECT_EQ(boxes[0].type, plat::MB_OKCANCEL | plat::MB_ICONQUESTION);
}

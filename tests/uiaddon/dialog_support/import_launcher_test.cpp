#include "dialog_support/import_launcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fax_records.h"
#include "frame/addon_entry.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "store/current_phonebook.h"
#include "support/scratch_folder.h"
#include "support/test_program.h"
#include "support/user_scope.h"

namespace {

// The add-on in a Windows directory of its own, with a user who is asked
// nothing.
class ImportLauncher : public WindowsDirTest {
 protected:
  ImportLauncher() {
    DllInitialize(TestProgram(), ProcessAttach, nullptr);
    plat::SetAnsiCodePage("windows-1252");
  }
  std::u16string Path(const std::string& name) const { return windowsDir.wideFile(name); }

  // Declared before userScope_, which refers to it, so that it is built first and destroyed last.
  plat::StepUser user_;
  UserScope userScope_{user_};
};

TEST_F(ImportLauncher, TheProgramIsTheStringsNameOrTheBuiltLowerCaseName) {
  // File names are appended straight to this string, so it has to end with a separator.
  const std::u16string directory = Path("");
  EXPECT_EQ(ImportProgramPath(directory), directory + u"plovimp");
  std::ofstream(plat::ToUtf8(directory + u"PLOVIMP.EXE")) << "";
  EXPECT_EQ(ImportProgramPath(directory), directory + u"PLOVIMP.EXE");
}

// A stand-in program that notes its arguments.
TEST_F(ImportLauncher, ALaunchPassesTheExchangeFileNamedByTheTime) {
  const std::u16string directory = Path("");
  exchangeDrive = directory;
  EXPECT_EQ(StartImportProgram(directory), -1);  // no program there
  {
    std::ofstream script(plat::ToUtf8(directory + u"plovimp"));
    script << "#!/bin/sh\necho \"$#:$1\" > \"$(dirname \"$0\")/args\"\n";
  }
  std::filesystem::permissions(plat::ToUtf8(directory + u"plovimp"), std::filesystem::perms::owner_all);
  const int pid = StartImportProgram(directory);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(plat::WaitProgram(pid), 0);
  std::string args;
  std::getline(std::ifstream(windowsDir.file("args")), args);
  EXPECT_EQ(args, "1:" + plat::ToUtf8(exchangePath));
  const std::string prefix = plat::ToUtf8(directory);
  const std::string path = plat::ToUtf8(exchangePath);
  ASSERT_EQ(path.size(), prefix.size() + 12) << path;
  EXPECT_EQ(path.substr(0, prefix.size() + 2), prefix + "DB");
  EXPECT_EQ(path.substr(prefix.size() + 8), ".TMP");
  const std::string time = path.substr(prefix.size() + 2, 6);
  const int hour = std::stoi(time.substr(0, 2)), minute = std::stoi(time.substr(2, 2)),
            second = std::stoi(time.substr(4, 2));
  EXPECT_TRUE(hour < 24 && minute < 60 && second < 61) << path;
  EXPECT_TRUE(plat::TheJournal().messageBoxes.empty());
}

TEST_F(ImportLauncher, TheReaderTakesOnlyWholeRecordsAndDeletesTheFile) {
  exchangePath = Path("DB000000.TMP");
  struct Case {
    int command;
    std::int32_t statedCount;
    int recordBytes;
    int recordsWritten;
    int expected;
  };
  const Case cases[] = {
      {1022, 5, 2 * FaxTextField, 2, 2},                        // a short file
      {1028, 3, static_cast<int>(sizeof(FaxRecipient)), 3, 3},  // whole entries
      {1028, 2, static_cast<int>(sizeof(FaxRecipient)), 1, 1},
      {1022, 1, 2 * FaxTextField, 3, 1},  // the count rules
  };
  for (const Case& c : cases) {
    {
      std::ofstream out(plat::ToUtf8(exchangePath), std::ios::binary);
      out.write(reinterpret_cast<const char*>(&c.statedCount), sizeof c.statedCount);
      for (int k = 0; k < c.recordsWritten; ++k) {
        FaxRecipient record = DefaultFaxRecipient;
        std::memset(record.name, 'N', sizeof record.name);  // no terminator in the file
        std::strcpy(record.faxNumber, "123");
        if (c.command == 1022) {
          out.write(record.name, FaxTextField);
          out.write(record.faxNumber, FaxTextField);
        } else {
          out.write(reinterpret_cast<const char*>(&record), sizeof record);
        }
      }
      out.write("x", 1);  // a stray byte is no record
    }
    int seen = 0;
    ReadImportFile(c.command, [&](const FaxRecipient& record) {
      EXPECT_EQ(std::strlen(record.name), static_cast<std::size_t>(FaxTextField - 1));
      EXPECT_STREQ(record.faxNumber, "123");
      ++seen;
      return true;
    });
    EXPECT_EQ(seen, c.expected) << c.command << " " << c.statedCount;
    EXPECT_FALSE(plat::FileExists(exchangePath));
  }
  bool called = false;
  ReadImportFile(1022, [&](const FaxRecipient&) { return called = true; });  // no file
  EXPECT_FALSE(called);
}

}  // namespace

namespace {

// The caller of an import: it takes the program's result, or hears that it
// ended, and then closes.
plat::LResult CallerProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  if (msg != plat::WM_COMMAND) return msg == plat::WM_INITDIALOG;
  const int id = plat::LoWord(wParam);
  if (id == IDM_IMPORT_NAME_NUMBER) ReadImportFile(id, [](const FaxRecipient&) { return true; });
  if (id == IDM_IMPORT_ENDED) ImportProgramEnded(dialog);
  if (id == IDM_IMPORT_NAME_NUMBER || id == IDM_IMPORT_ENDED) plat::EndDialog(dialog, plat::IsWindowEnabled(dialog));
  return 1;
}

constexpr int CallerTemplate = 900;

TEST_F(ImportLauncher, AnImportThatEndsWithoutItsResultGivesTheCallerBackAndLeavesNoFile) {
  // Stand-ins for the program, killed or gone while the dialog waits for it.
  const std::pair<const char*, const char*> programs[] = {
      {"killed while it writes the exchange file", "printf 'halv' > \"$1\"; kill -9 $$"},
      {"ended with the file written but no command", "printf '\\000\\000\\000\\000' > \"$1\"; exit 0"},
      {"crashed at once", "kill -SEGV $$"},
  };
  exchangeDrive = Path("");
  int k = 0;
  for (const auto& [what, script] : programs) {
    SCOPED_TRACE(what);
    // A program file of its own each: one just written may not be run at once
    // while a child forked meanwhile still holds it open for writing.
    const std::u16string directory = Path("program" + std::to_string(++k) + "/");
    std::filesystem::create_directory(plat::ToUtf8(directory));
    // It takes a moment first, as the program does, so the person is waiting when it ends.
    std::ofstream(plat::ToUtf8(directory + u"plovimp")) << "#!/bin/sh\nsleep 0.3\n" << script << "\n";
    std::filesystem::permissions(plat::ToUtf8(directory + u"plovimp"), std::filesystem::perms::owner_all);
    plat::TheJournal().clear();
    int pid = -1;
    user_
        .onDialog(CallerTemplate,
                  [&](plat::Wnd dialog) {
                    plat::EnableWindow(dialog, false);  // as the program does when it takes its caller
                    pid = StartImportProgram(directory, dialog);
                  })
        .waitForMessage(20000)
        .answer(plat::IDOK);
    const plat::LResult enabledAtEnd =
        plat::DialogBoxParam(plat::ProgramInstance(), CallerTemplate, plat::NoWnd, CallerProc, 0);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(enabledAtEnd, 1) << "the caller was left disabled";
    ASSERT_EQ(plat::TheJournal().messageBoxes.size(), 1u);
    EXPECT_EQ(plat::TheJournal().messageBoxes[0].text,
              u"Importprogrammet avslutades utan att lämna något resultat.\nInga mottagare har importerats.");
    EXPECT_FALSE(plat::FileExists(exchangePath)) << "a half-written exchange file stayed";
    plat::WaitProgram(pid);
  }
}

}  // namespace

// The import program started from the recipient dialog of a fax job, with a
// person at the screen: the program is a process of its own whose windows
// (the source choice, the real file dialog, the selection and the
// confirmation) are on the same display, so the person types into them
// through the X server's keyboard, while the recipient dialog in this
// process waits disabled and then takes the imported recipient.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "person.h"
#include "plat/dialog.h"
#include "plat/window.h"
#include "print_at_the_screen.h"
#include "resources/plovui_ids.h"
#include "support/file_bytes.h"
#include "x_input.h"

namespace {

using namespace screen_test;

// The centre of OK in the import program's CSV selection, as its template
// places it (380 x 201 dialog units; OK at 213, 180, 50 x 14).
constexpr double SelectionOkX = (213 + 25) / 380.0;
constexpr double SelectionOkY = (180 + 7) / 201.0;

// The child of this process with that program name; 0 when none.
pid_t ChildNamed(const std::string& name) {
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream children(task.path() / "children");
    for (pid_t child = 0; children >> child;) {
      std::ifstream comm("/proc/" + std::to_string(child) + "/comm");
      std::string program;
      if (std::getline(comm, program) && program == name) return child;
    }
  }
  return 0;
}

// The recipient dialog is the modal dialog of this process; the import
// program disables it in the window model, and the screen shows it so.
bool RecipientDialogIs(bool enabled) {
  const plat::Wnd dialog = plat::GetActiveWindow();
  QWidget* window = DialogWindow(IDD_RECIPIENTS);
  return plat::GetDlgItem(dialog, IDC_RECIPIENT_LIST) != plat::NoWnd && plat::IsWindowEnabled(dialog) == enabled &&
         window && window->isEnabled() == enabled;
}

class ImportAtTheScreen : public PrintAtTheScreen {
 protected:
  void SetUp() override {
    ASSERT_TRUE(input.error().empty()) << "no X input: " << input.error();
    // The import program finds the Windows directory in the environment:
    // a machine without an address book, so the files are the sources.
    setenv("PLOV_WINDIR", windowsDir.path().c_str(), 1);
    windowsDir.write("registry.reg",
                     "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\WAB\\DLLPath]\n@=\"ingen-adressbok.so\"\n");
    PrintAtTheScreen::SetUp();
  }
  void TearDown() override {
    PrintAtTheScreen::TearDown();
    unsetenv("PLOV_WINDIR");
  }
  // Once the import program's window of that title (or whose title begins
  // so) is on the screen, with the recipient dialog disabled: what the
  // person does in it, given the window with the keyboard focus.
  void atImportWindow(Person& person, const std::string& title, std::function<void(unsigned long)> step,
                      bool titleStartsSo = false) {
    auto window = std::make_shared<unsigned long>(0);
    person.sees(
        "the import program's window \"" + title + "\"",
        [this, window, title, titleStartsSo] {
          *window = titleStartsSo ? input.windowTitledFrom(title) : input.window(title);
          return *window != 0;
        },
        [this, window, title, step] {
          EXPECT_TRUE(RecipientDialogIs(false)) << "the recipient dialog is enabled while \"" << title << "\" is up";
          ASSERT_TRUE(input.focus(*window)) << "\"" << title << "\" takes no keyboard focus";
          step(*window);
        });
  }

  XInput input;
};

TEST_F(ImportAtTheScreen, RecipientFromACsvChosenInTheFileDialogReachesTheListAndThePjl) {
  ScratchFolder work;
  const std::string csv = work.file("kontakter.csv");
  WriteBytes(csv, "Namn,Fax\nBerit Ek,08-111\nCarl Lind,031-222\n");

  pid_t importer = 0;
  int status = -1;
  Person person;
  person.at(IDD_RECIPIENTS, [](QWidget* w) { ClickOn(w, IDC_IMPORT); });
  atImportWindow(person, "Importera data om faxmottagare", [this, &importer](unsigned long) {
    importer = ChildNamed("plovimp");
    EXPECT_GT(importer, 0) << "the import program is no child of this process";
    // The CSV file stands first; its fields found by their names.
    input.press("a", true);
    input.press("Return");
  });
  atImportWindow(person, "Importera CSV-fil", [this, csv](unsigned long) {
    input.type(csv);
    input.press("Return");
  });
  atImportWindow(
      person, "CSV-import - ",
      [this](unsigned long selection) {
        // The search finds Carl and Return adds him.
        input.type("Carl");
        input.press("Return");
        input.click(selection, SelectionOkX, SelectionOkY);
      },
      true);
  atImportWindow(person, "Importera data om faxmottagare - Bekr\u00e4fta",
                 [this](unsigned long) { input.press("Return"); });
  person
      .sees("the import program ended",
            [&importer, &status] { return importer > 0 && waitpid(importer, &status, WNOHANG) == importer; })
      .at(
          IDD_RECIPIENTS,
          [](QWidget* w) {
            EXPECT_TRUE(RecipientDialogIs(true));
            ClickOn(w, plat::IDOK);
          },
          [](QWidget* w) { return ShownItems(w, IDC_RECIPIENT_LIST) == QStringList{"Carl Lind <031-222>"}; })
      .at(IDD_FAX_PROMPT, [](QWidget* w) { ClickOn(w, IDC_PROMPT_OK); });

  std::string messages;
  const std::string header = Print({"OutputMode=3"}, messages);
  EXPECT_TRUE(person.finished());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_NE(header.find("FAXNUM = 031-222"), std::string::npos) << header;
  EXPECT_EQ(header.find("08-111"), std::string::npos) << header;
}

}  // namespace

// Print jobs answered by a person at the screen: the real windows of the
// print-time dialogs, driven by mouse and keyboard, and the hold key of a
// secure print typed into a masked field.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest/QTest>

#include <fstream>
#include <sstream>

#include "driver/addon_library.h"
#include "person.h"
#include "plat/agent.h"
#include "plat/screen.h"
#include "plat/system.h"
#include "plat/text.h"
#include "command/print_command.h"
#include "support/file_bytes.h"
#include "support/phonebook_records.h"
#include "support/real_addons.h"
#include "support/scratch_folder.h"

namespace {

using namespace screen_test;

std::string PjlHeader(const std::string& job) {
  std::size_t end = job.find("@PJL ENTER LANGUAGE");
  return job.substr(0, end);
}

// A job through both real add-ons, in a Windows directory of its own, with
// the person at the screen as its user.
class PrintAtTheScreen : public WindowsDirTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(addOns_.load());
    plat::UserAgent* screen = plat::ScreenUser();
    ASSERT_NE(screen, nullptr) << "the screen library does not open the display";
    plat::SetUserAgent(screen);
  }
  void TearDown() override { plat::SetUserAgent(nullptr); }
  // The job's PJL header; the command's messages in `messages`.
  std::string Print(const std::vector<std::string>& settings, std::string& messages) {
    PrintOptions options;
    options.input = SAMPLE_PDF;
    options.output = windowsDir.file("job.prn");
    options.settings = settings;
    std::istringstream in;
    std::ostringstream out, said;
    EXPECT_EQ(RunPrintCommand(options, {addOns_.ui.table, addOns_.render.table}, in, out, said), 0) << said.str();
    messages = said.str();
    return PjlHeader(ReadBytes(options.output));
  }

 private:
  RealAddOns addOns_;
};

TEST_F(PrintAtTheScreen, TypedAndPhonebookRecipientsWithDelayedSendingReachThePjl) {
  windowsDir.write("DEFAULT.TFD", Phonebook(EntryRecord(plat::WideToAnsi(u"Kontoret Malmö"), "040123456")));

  Person person;
  person
      .at(101, [](QWidget* w) {
        TypeInto(w, 1001, "Anna Berg");
        TypeInto(w, 1004, "08-55512");
        ClickOn(w, 1006);
      })
      .at(101, [](QWidget* w) { ClickOn(w, 1010); }, [](QWidget* w) { return ShownItems(w, 1008).size() == 1; })
      .at(600, [](QWidget* w) {
        ClickItem(w, 601, 0);
        ClickOn(w, 608);
      })
      .at(600, [](QWidget* w) { ClickOn(w, 1); }, [](QWidget* w) { return ShownItems(w, 605).size() == 2; })
      .at(101, [](QWidget* w) { ClickOn(w, 1); }, [](QWidget* w) { return ShownItems(w, 1008).size() == 2; })
      .at(108, [](QWidget* w) { ClickOn(w, 803); })
      .at(108, [](QWidget* w) {
        for (auto [id, text] : {std::pair{804, "21"}, std::pair{805, "45"}}) {
          auto* field = Control<QLineEdit>(w, id);
          QTest::mouseClick(field, Qt::LeftButton);
          QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClicks(field, text);
        }
      }, [](QWidget* w) { return Control<QLineEdit>(w, 804)->isEnabled(); })
      .at(108, [](QWidget* w) { ClickOn(w, 801); },
          [](QWidget* w) { return Control<QLineEdit>(w, 805)->text() == "45" && Control<QCheckBox>(w, 803)->isChecked(); });

  std::string messages;
  const std::string header = Print({"OutputMode=3"}, messages);
  EXPECT_TRUE(person.finished());
  EXPECT_NE(header.find("FAXNUM = 08-55512"), std::string::npos) << header;
  EXPECT_NE(header.find("FAXNUM = 040123456"), std::string::npos) << header;
  EXPECT_NE(header.find("DELAYSEND = 21:45"), std::string::npos) << header;
}

TEST_F(PrintAtTheScreen, HoldKeyIsTypedInAMaskedField) {

  bool masked = false;
  Person person;
  person
      // The field takes four characters at most.
      .at(200, [&masked](QWidget* w) {
        masked = Control<QLineEdit>(w, 201)->echoMode() == QLineEdit::Password;
        TypeInto(w, 201, "47119");
      })
      .at(200, [](QWidget* w) { ClickOn(w, 1); },
          [](QWidget* w) { return Control<QLineEdit>(w, 201)->text() == "4711"; });

  std::string messages;
  const std::string header = Print({"OutputMode=1", "UserID=anna"}, messages);
  EXPECT_TRUE(person.finished());
  EXPECT_TRUE(masked);
  EXPECT_NE(header.find("HOLDKEY=\"4711\""), std::string::npos) << header;
  EXPECT_EQ(messages.find("4711"), std::string::npos);
}

}  // namespace

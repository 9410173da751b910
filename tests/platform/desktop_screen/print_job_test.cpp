// Print jobs answered by a person at the screen: the real windows of the
// print-time dialogs, driven by mouse and keyboard, and the hold key of a
// secure print typed into a masked field.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest/QTest>

#include "person.h"
#include "print_at_the_screen.h"
#include "plat/system.h"
#include "plat/text.h"
#include "support/phonebook_records.h"

namespace {

using namespace screen_test;

TEST_F(PrintAtTheScreen, TypedAndPhonebookRecipientsWithDelayedSendingReachThePjl) {
  // The phonebook must be on disk before Print starts the job, since its entry is picked in dialog
  // 600 below.
  windowsDir.write("DEFAULT.TFD", Phonebook(EntryRecord(plat::WideToAnsi(u"Kontoret Malmö"), "040123456")));

  Person person;
  // The conditions count recipients to pace the steps: list 1008 must hold the typed one before
  // 1010 is clicked, 605 must hold two once the phonebook entry is added, and 1008 must show both
  // before the dialog is accepted.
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
        // Fields 804 and 805 accept input only after 803 is checked, so the step waits for 804 to
        // be enabled. Ctrl+A selects what a field already holds, so the typed digits replace it
        // instead of joining it.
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
  // The dialogs come up inside this call, so the steps above run while it waits.
  const std::string header = Print({"OutputMode=3"}, messages);
  EXPECT_TRUE(person.finished());
  EXPECT_NE(header.find("FAXNUM = 08-55512"), std::string::npos) << header;
  EXPECT_NE(header.find("FAXNUM = 040123456"), std::string::npos) << header;
  // Joined from the two fields, 21 and 45.
  EXPECT_NE(header.find("DELAYSEND = 21:45"), std::string::npos) << header;
}

TEST_F(PrintAtTheScreen, HoldKeyIsTypedInAMaskedField) {

  bool masked = false;
  Person person;
  // Five characters are typed and the second step waits for exactly 4711, so a field that let the
  // 9 through would leave the person waiting.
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
  // The key belongs in the job's header only; the command must not repeat it in its messages.
  EXPECT_EQ(messages.find("4711"), std::string::npos);
}

}  // namespace

// Print jobs answered by a person at the screen: the real windows of the
// print-time dialogs, driven by mouse and keyboard, and the hold key of a
// secure print typed into a masked field.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest/QTest>

#include "command/hold_key_window_ids.h"
#include "person.h"
#include "plat/dialog.h"
#include "print_at_the_screen.h"
#include "plat/system.h"
#include "plat/text.h"
#include "resources/plovui_ids.h"
#include "support/phonebook_records.h"

namespace {

using namespace screen_test;

// The steps are queued before Print(), which returns only when the job is done. Several steps in a
// row meet the same dialog, so their ready checks hold each click back until the window shows the
// result of the one before: one recipient after the typed entry, two after the phonebook.
TEST_F(PrintAtTheScreen, TypedAndPhonebookRecipientsWithDelayedSendingReachThePjl) {
  windowsDir.write("DEFAULT.TFD", Phonebook(EntryRecord(plat::WideToAnsi(u"Kontoret Malmö"), "040123456")));

  Person person;
  person
      .at(IDD_RECIPIENTS,
          [](QWidget* w) {
            TypeInto(w, IDC_RECIPIENT_NAME, "Anna Berg");
            TypeInto(w, IDC_NUMBER, "08-55512");
            ClickOn(w, IDC_ADD_RECIPIENT);
          })
      .at(
          IDD_RECIPIENTS, [](QWidget* w) { ClickOn(w, IDC_PHONEBOOK); },
          [](QWidget* w) { return ShownItems(w, IDC_RECIPIENT_LIST).size() == 1; })
      .at(IDD_PHONEBOOK_SELECTION,
          [](QWidget* w) {
            // Row 0 is the single entry written to DEFAULT.TFD above. The next step expects two
            // selected items because the typed recipient is counted there too.
            ClickItem(w, IDC_PHONEBOOK_LIST, 0);
            ClickOn(w, IDC_ADD_TO_SELECTION);
          })
      .at(
          IDD_PHONEBOOK_SELECTION, [](QWidget* w) { ClickOn(w, plat::IDOK); },
          [](QWidget* w) { return ShownItems(w, IDC_SELECTED_LIST).size() == 2; })
      .at(
          IDD_RECIPIENTS, [](QWidget* w) { ClickOn(w, plat::IDOK); },
          [](QWidget* w) { return ShownItems(w, IDC_RECIPIENT_LIST).size() == 2; })
      .at(IDD_FAX_PROMPT, [](QWidget* w) { ClickOn(w, IDC_DELAYED_SEND); })
      .at(
          IDD_FAX_PROMPT,
          [](QWidget* w) {
            // Ctrl+A selects what the field holds, so the digits replace it; TypeInto would add to
            // it. The step waits for the hour field to be enabled, which follows the click on the
            // delay box.
            for (auto [id, text] : {std::pair{IDC_DELAY_HOUR, "21"}, std::pair{IDC_DELAY_MINUTE, "45"}}) {
              auto* field = Control<QLineEdit>(w, id);
              QTest::mouseClick(field, Qt::LeftButton);
              QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
              QTest::keyClicks(field, text);
            }
          },
          [](QWidget* w) { return Control<QLineEdit>(w, IDC_DELAY_HOUR)->isEnabled(); })
      .at(
          IDD_FAX_PROMPT, [](QWidget* w) { ClickOn(w, IDC_PROMPT_OK); },
          [](QWidget* w) {
            // The minute is typed last, so "45" there marks the end of the typing.
            return Control<QLineEdit>(w, IDC_DELAY_MINUTE)->text() == "45" &&
                   Control<QCheckBox>(w, IDC_DELAYED_SEND)->isChecked();
          });

  std::string messages;
  const std::string header = Print({"OutputMode=3"}, messages);
  // False if the job ended without showing a window that some step was still waiting for.
  EXPECT_TRUE(person.finished());
  EXPECT_NE(header.find("FAXNUM = 08-55512"), std::string::npos) << header;
  EXPECT_NE(header.find("FAXNUM = 040123456"), std::string::npos) << header;
  EXPECT_NE(header.find("DELAYSEND = 21:45"), std::string::npos) << header;
}

// Five keys are typed, "47119", and the second step waits for exactly "4711", so the test also
// covers the refusal of the fifth. OK is clicked only once the field shows those four characters.
TEST_F(PrintAtTheScreen, HoldKeyIsTypedInAMaskedField) {
  // Starts false, so the check below fails as well if the step never runs.
  bool masked = false;
  Person person;
  person
      // The field takes four characters at most.
      .at(IDD_HOLD_KEY,
          [&masked](QWidget* w) {
            // The echo mode affects only the display: text() still returns the typed characters,
            // which lets the next step compare them.
            masked = Control<QLineEdit>(w, IDC_HOLD_KEY)->echoMode() == QLineEdit::Password;
            TypeInto(w, IDC_HOLD_KEY, "47119");
          })
      .at(
          IDD_HOLD_KEY, [](QWidget* w) { ClickOn(w, plat::IDOK); },
          [](QWidget* w) { return Control<QLineEdit>(w, IDC_HOLD_KEY)->text() == "4711"; });

  std::string messages;
  const std::string header = Print({"OutputMode=1", "UserID=anna"}, messages);
  EXPECT_TRUE(person.finished());
  EXPECT_TRUE(masked);
  EXPECT_NE(header.find("HOLDKEY=\"4711\""), std::string::npos) << header;
  // The key belongs in the job's header, but the command's own messages must not repeat it.
  EXPECT_EQ(messages.find("4711"), std::string::npos);
}

}  // namespace

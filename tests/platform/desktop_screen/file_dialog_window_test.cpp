// The open dialog as a window: the request's title and filters, every text
// the person reads in Swedish (the toolkit's own included), and the file the
// person names is the answer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include "person.h"
#include "plat/agent.h"
#include "plat/file_dialog.h"
#include "plat/screen.h"
#include "plat/text.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"

namespace {

using namespace screen_test;

// What the person reads: labels, buttons and their tips, the filters, and the
// places in the side bar.
QStringList ShownTexts(QFileDialog* dialog) {
  // Texts are taken as stored, with the ampersand that marks a shortcut letter still in them, so a
  // label has to be looked for as "Fil&namn:".
  QStringList texts;
  for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
  for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    if (!button->text().isEmpty()) texts << button->text();
    if (!button->toolTip().isEmpty()) texts << button->toolTip();
  }
  // The combo box and the side bar are found by the object names that Qt gives them in its own
  // file dialog. If a name matches nothing, the loop adds nothing, and the missing texts show up
  // later as failed expectations.
  for (const QComboBox* box : dialog->findChildren<QComboBox*>("fileTypeCombo"))
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  for (const QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>("sidebar"))
    for (int row = 0; row < view->model()->rowCount(); ++row) texts << view->model()->index(row, 0).data().toString();
  return texts;
}

// GetOpenFileName does not return until the dialog is answered, so the person's step is set up
// beforehand. It copies the title and the texts into locals, because the dialog is examined after
// it has closed.
TEST(FileDialogWindow, SwedishTextsAndTheNamedFileAnswers) {
  ScratchFolder folder;
  WriteBytes(folder.file("KONTOR.TFD"), "x");
  plat::UserAgent* screen = plat::ScreenUser();
  ASSERT_NE(screen, nullptr) << "the screen library does not open the display";
  plat::SetUserAgent(screen);

  QString title;
  QStringList texts;
  Person person;
  person.atFileDialog([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    texts = ShownTexts(dialog);
    QLineEdit* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // A bare file name is typed. The answer is compared with the full path in the scratch folder,
    // so this also covers initialDirectory. The file was written first because OFN_FILEMUSTEXIST
    // is set.
    QTest::keyClicks(name, "KONTOR.TFD");
    QTest::keyClick(name, Qt::Key_Return);
  });
  plat::FileDialogRequest request;
  request.title = u"Öppna faxbok";
  request.filters = {{u"Faxböcker (*.TFD)", u"*.tfd"}, {u"Alla filer (*.*)", u"*.*"}};
  request.initialDirectory = plat::FromUtf8(folder.path());
  request.flags = plat::OFN_FILEMUSTEXIST | plat::OFN_HIDEREADONLY;
  const std::optional<std::u16string> chosen = plat::GetOpenFileName(request);
  plat::SetUserAgent(nullptr);

  EXPECT_TRUE(person.finished());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(plat::ToUtf8(*chosen), folder.file("KONTOR.TFD"));
  EXPECT_EQ(title, "Öppna faxbok");
  for (const char* shown : {"Leta i:", "Fil&namn:", "Filer av typen:", "&Öppna", "Avbryt", "Tillbaka", "Skapa ny mapp",
                            "Faxböcker (*.TFD)", "Alla filer (*.*)", "Datorn"})
    EXPECT_TRUE(texts.contains(shown)) << shown << " not in: " << texts.join(" | ").toStdString();
  // A button may carry its text with or without the shortcut mark, so "&Open" and "Open" are both
  // ruled out.
  for (const char* english : {"Look in:", "File &name:", "Files of type:", "&Open", "Open", "Cancel", "Back",
                              "Create New Folder", "Computer"})
    EXPECT_FALSE(texts.contains(english)) << english;
}

}  // namespace

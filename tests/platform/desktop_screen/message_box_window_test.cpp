// A message box on the screen is wide enough for its caption: the window
// manager would cut a title longer than the window ("Lägg ti...i listan").
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QStyle>
#include <QtTest/QTest>

#include "person.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/screen.h"
#include "plat/shell.h"

namespace {

using namespace screen_test;

struct CaptionCase {
  const char16_t* caption;
  const char16_t* text;
};

TEST(MessageBoxWindow, WideEnoughForItsCaptionMeasuredFromTheText) {
  plat::UserAgent* screen = plat::ScreenUser();
  ASSERT_NE(screen, nullptr) << "the screen library does not open the display";
  plat::SetUserAgent(screen);
  const CaptionCase cases[] = {
      {u"Lägg till mottagare i listan över faxmottagare för jobbet", u"Fel."},
      {u"Fax", u"Du har inte angett ett faxnummer.\nDet går inte att skicka faxjobbet."},
  };
  for (const CaptionCase& c : cases) {
    int width = 0, captionWidth = 0, textWidth = 0;
    Person person;
    person.atMessageBox([&](QMessageBox* box) {
      QFont title = box->font();
      title.setBold(true);
      // The title bar holds the caption beside an icon and three buttons.
      captionWidth = QFontMetrics(title).horizontalAdvance(box->windowTitle()) +
                     4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
      textWidth = QFontMetrics(box->font()).horizontalAdvance(box->text().section(u'\n', 0, 0));
      width = box->width();
      QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(plat::MessageBox(plat::NoWnd, c.text, c.caption, plat::MB_OK | plat::MB_ICONERROR), plat::IDOK);
    EXPECT_TRUE(person.finished());
    EXPECT_GT(width, captionWidth) << QString::fromUtf16(c.caption).toStdString();
    EXPECT_GT(width, textWidth) << QString::fromUtf16(c.caption).toStdString();
  }
  plat::SetUserAgent(nullptr);
}

}  // namespace

#include "window_picture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmap>

#include "screen_user.h"

namespace screen {

namespace {
constexpr int WaitForKeyboardMs = 2000;
}  // namespace

bool SaveWindowPicture(ScreenAgent& agent, plat::Wnd dialog, const char* pngPath) {
  agent.syncAll(dialog);
  DialogView* view = agent.viewOf(dialog);
  if (!view) return false;
  QWidget* window = view->window();
  // As the person first sees it: with the keyboard, the focus shown.
  QDeadlineTimer deadline(WaitForKeyboardMs);
  while (!window->isActiveWindow() && !deadline.hasExpired())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  QApplication::processEvents();
  return window->grab().save(QString::fromUtf8(pngPath), "PNG");
}

}  // namespace screen

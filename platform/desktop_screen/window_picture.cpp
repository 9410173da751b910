/*
 * Syncs the views, then grabs the whole top-level window that holds the dialog's view.
 */
#include "window_picture.h"

#include <QApplication>
#include <QPixmap>

#include "screen_user.h"

namespace screen {

bool SaveWindowPicture(ScreenAgent& agent, plat::Wnd dialog, const char* pngPath) {
  agent.syncAll(dialog);
  DialogView* view = agent.viewOf(dialog);
  if (!view) return false;
  QWidget* window = view->window();
  // Lets pending events run before the grab.
  QApplication::processEvents();
  return window->grab().save(QString::fromUtf8(pngPath), "PNG");
}

}  // namespace screen

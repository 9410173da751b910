/*
 * Turns a help request into a local HTML page shown in a text browser. A request either hides the
 * window or picks a context, whose page is looked up on disk; a short notice stands in when no
 * page exists. Placement is worked out just before a hidden window is shown, so a window already
 * open keeps its position and size while its content changes.
 */
#include "help_window.h"

#include <algorithm>

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "plat/shell.h"
#include "screen_text.h"

namespace screen {

namespace {
const QSize PreferredSize(560, 480);
const QSize MinimumSize(280, 240);
}  // namespace

using namespace plat;

QString HelpPagePath(const std::u16string& helpFile, std::uintptr_t context) {
  QFileInfo file(ToQt(helpFile));
  if (file.fileName().isEmpty()) return {};
  // Only the last suffix is dropped and the name is lowercased: "Plan.A.HLP" with context 12 gives
  // "plan.a/12.html".
  QString page = file.completeBaseName().toLower() + u'/' +
                 (context == 0 ? QStringLiteral("index") : QString::number(context)) + QStringLiteral(".html");
  // Beside the help file, else under share/plov/ of the tree the program or
  // add-on belongs to (the programs in bin/, the add-ons in lib/plov/).
  const QString folder = file.absolutePath();
  for (const QString& candidate : {folder + u'/' + page, folder + QStringLiteral("/../share/plov/") + page,
                                   folder + QStringLiteral("/../../share/plov/") + page}) {
    if (QFileInfo::exists(candidate)) return QFileInfo(candidate).absoluteFilePath();
  }
  return folder + u'/' + page;
}

HelpWindow::HelpWindow() {
  setObjectName(QStringLiteral("help"));
  setWindowTitle(QStringLiteral("Hjälp"));
  setOpenLinks(true);
  resize(PreferredSize);
}

// Beside the dialog, wholly on the screen: on the side with the most room
// (right, left, below or above), as large as it likes to be or as that room
// allows; over the dialog only when no side has room for a readable page.
void HelpWindow::placeBeside(QWidget* dialog) {
  QScreen* screen = dialog ? dialog->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The frame's thickness on each side, needed because move() counts from the frame's corner while
  // resize() sets the inner size.
  const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                       frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  const QSize outer = PreferredSize.grownBy(frame).boundedTo(area.size());
  QRect placed(area.center() - QPoint(outer.width() / 2, outer.height() / 2), outer);
  if (dialog) {
    const QRect by = dialog->frameGeometry();
    // outer was bounded to the area, so the upper limit cannot fall below the lower one, as
    // std::clamp requires. For an area of rows 0 to 999 and a height of 500, the top stays within
    // 0 to 500.
    const int top = std::clamp(by.top(), area.top(), area.bottom() + 1 - outer.height());
    const int left = std::clamp(by.left(), area.left(), area.right() + 1 - outer.width());
    const QRect sides[] = {
        {by.right() + 1, top, std::min(outer.width(), area.right() - by.right()), outer.height()},
        {std::max(area.left(), by.left() - outer.width()), top, std::min(outer.width(), by.left() - area.left()),
         outer.height()},
        {left, by.bottom() + 1, outer.width(), std::min(outer.height(), area.bottom() - by.bottom())},
        {left, std::max(area.top(), by.top() - outer.height()), outer.width(),
         std::min(outer.height(), by.top() - area.top())},
    };
    int room = 0;
    for (const QRect& side : sides) {
      // A dialog reaching past the screen's edge gives a zero or negative size here, which this
      // test also rejects.
      const bool readable = side.width() >= MinimumSize.width() && side.height() >= MinimumSize.height();
      // Strictly greater, so on equal areas the earlier side wins: with full room everywhere the
      // window goes to the right.
      if (readable && side.width() * side.height() > room) {
        room = side.width() * side.height();
        placed = side;
      }
    }
  }
  resize(placed.marginsRemoved(frame).size());
  move(placed.topLeft());
}

void HelpWindow::request(const HelpRecord& help, QWidget* dialog) {
  if (help.command == HELP_QUIT) {
    hide();
    return;
  }
  std::uintptr_t context = help.command == HELP_INDEX ? 0 : help.data;
  QString path = HelpPagePath(help.file, context);
  if (!path.isEmpty() && QFileInfo::exists(path)) {
    // Lets relative links and images in the page resolve against its own folder.
    setSearchPaths({QFileInfo(path).absolutePath()});
    setSource(QUrl::fromLocalFile(path));
  } else {
    clear();
    setHtml(QStringLiteral("<h2>Hjälpavsnittet saknas</h2><p>Hjälpfilen %1 har inget avsnitt %2.</p>")
                .arg(ToQt(help.file).toHtmlEscaped())
                .arg(context));
  }
  setProperty("plovHelpContext", static_cast<qulonglong>(context));
  if (!isVisible()) placeBeside(dialog);
  show();
  raise();
}

}  // namespace screen

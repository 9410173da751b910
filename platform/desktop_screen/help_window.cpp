/*
 * Finds the HTML page for a help request and shows it in a text browser, or a notice when there is
 * no such page. request() turns the command into a context number, and HelpPagePath() turns the
 * help file and that number into a path.
 */
#include "help_window.h"

#include <QFileInfo>

#include "plat/shell.h"
#include "screen_text.h"

namespace screen {

using namespace plat;

QString HelpPagePath(const std::u16string& helpFile, std::uintptr_t context) {
  QFileInfo file(ToQt(helpFile));
  if (file.fileName().isEmpty()) return {};
  // EDIT.HLP with context 12 gives edit/12.html, and context 0 gives edit/index.html.
  QString page = file.completeBaseName().toLower() + u'/' +
                 (context == 0 ? QStringLiteral("index") : QString::number(context)) + QStringLiteral(".html");
  // Beside the help file, else under share/plov/ of the tree the program or
  // add-on belongs to (the programs in bin/, the add-ons in lib/plov/).
  const QString folder = file.absolutePath();
  for (const QString& candidate : {folder + u'/' + page, folder + QStringLiteral("/../share/plov/") + page,
                                   folder + QStringLiteral("/../../share/plov/") + page}) {
    if (QFileInfo::exists(candidate)) return QFileInfo(candidate).absoluteFilePath();
  }
  // With no page found this is the first candidate, so a path that is not empty proves nothing and
  // request() tests it again.
  return folder + u'/' + page;
}

HelpWindow::HelpWindow() {
  setObjectName(QStringLiteral("help"));
  setWindowTitle(QStringLiteral("Hjälp"));
  setOpenLinks(true);
  resize(520, 420);
}

void HelpWindow::request(const HelpRecord& help) {
  if (help.command == HELP_QUIT) {
    hide();
    return;
  }
  std::uintptr_t context = help.command == HELP_INDEX ? 0 : help.data;
  QString path = HelpPagePath(help.file, context);
  if (!path.isEmpty() && QFileInfo::exists(path)) {
    // Lets the page's relative names be looked up in its own folder.
    setSearchPaths({QFileInfo(path).absolutePath()});
    setSource(QUrl::fromLocalFile(path));
  } else {
    clear();
    setHtml(QStringLiteral("<h2>Hjälpavsnittet saknas</h2><p>Hjälpfilen %1 har inget avsnitt %2.</p>")
                .arg(ToQt(help.file).toHtmlEscaped())
                .arg(context));
  }
  setProperty("plovHelpContext", static_cast<qulonglong>(context));
  show();
  raise();
}

}  // namespace screen

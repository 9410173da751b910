// The open and save dialogs: the request's title, filters, folder, name and
// flags.
#include <QFileDialog>
#include <QWindow>

#include "plat/file_dialog.h"
#include "screen_dialogs.h"
#include "screen_text.h"

namespace screen {
namespace {

using namespace plat;

// "*.tfd;*.txt" as the toolkit writes it, in both cases: the file system
// tells names apart by case, the original system did not.
QString PatternsOf(const std::u16string& pattern) {
  QStringList patterns;
  for (const QString& one : ToQt(pattern).split(u';', Qt::SkipEmptyParts)) {
    patterns << one.trimmed().toLower();
    if (one.trimmed().toUpper() != one.trimmed().toLower()) patterns << one.trimmed().toUpper();
  }
  return patterns.join(u' ');
}

}  // namespace

void PlaceOver(QWidget* window, QWidget* owner) {
  if (!owner || !owner->isWindow() || !owner->isVisible()) return;
  // Placed before its native window is made, which is then made where it
  // stands: moved once made, it waits for the X server to confirm the move.
  window->adjustSize();
  QRect area = owner->frameGeometry();
  window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
  window->winId();
  owner->winId();
  window->windowHandle()->setTransientParent(owner->windowHandle());
}

std::optional<std::u16string> RunFileDialog(const FileDialogRequest& request, QWidget* owner) {
  QFileDialog dialog;
  dialog.setObjectName(QStringLiteral("fileDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The request's descriptions as they are: the patterns the toolkit needs
  // after each stay out of sight.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setWindowTitle(ToQt(request.title));
  QStringList filters;
  for (const auto& [description, pattern] : request.filters)
    filters << ToQt(description) + QStringLiteral(" (") + PatternsOf(pattern) + u')';
  dialog.setNameFilters(filters);
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (!request.initialDirectory.empty()) dialog.setDirectory(ToQt(request.initialDirectory));
  if (!request.fileName.empty()) dialog.selectFile(ToQt(request.fileName));
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(ToQt(request.defaultExtension));
  if (request.save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode((request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  dialog.setWindowModality(Qt::ApplicationModal);
  PlaceOver(&dialog, owner);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FromQt(dialog.selectedFiles().front());
}

}  // namespace screen

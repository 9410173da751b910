#include "dialog_window.h"

#include <QChildEvent>
#include <QCloseEvent>

namespace screen {

DialogWindow::DialogWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags), flags_(flags) {}

void DialogWindow::hold(DialogView* view) {
  view_ = view;
  view->setParent(this);
  view->move(0, 0);
  setFixedSize(view->size());
  // A sheet sizes itself again around its page.
  view->installEventFilter(this);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (view_ && watched == static_cast<QObject*>(view_) && event->type() == QEvent::Resize)
    setFixedSize(view_->size());
  return QWidget::eventFilter(watched, event);
}

void DialogWindow::childEvent(QChildEvent* event) {
  if (event->removed() && event->child() == static_cast<QObject*>(view_)) view_ = nullptr;
  QWidget::childEvent(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  if (!view_ || !view_->windowKey(event)) QWidget::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // The model decides whether the dialog closes.
  event->ignore();
  if (view_) view_->closeAsked();
}

}  // namespace screen

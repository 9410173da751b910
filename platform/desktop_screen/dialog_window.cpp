#include "dialog_window.h"

#include <QBackingStore>
#include <QChildEvent>
#include <QCloseEvent>
#include <QImage>
#include <QThreadPool>
#include <QTimer>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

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

void DialogWindow::prepareBackingStore() {
  winId();
  QBackingStore* store = backingStore();
  if (!store || store->size() == size()) return;
  store->resize(size());
  // A new backing store's memory is mapped in page by page at its first
  // paint, which makes the first paint of a dialog's window twice as slow.
  // Mapped in on another thread meanwhile, it is ready by the time the
  // X server has shown the window; the pixels are left as they are.
  auto* image = dynamic_cast<QImage*>(store->paintDevice());
  if (!image || image->isNull()) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto bits = reinterpret_cast<std::uintptr_t>(image->constBits());
  const std::uintptr_t start = bits & ~(page - 1), end = bits + static_cast<std::uintptr_t>(image->sizeInBytes());
  QThreadPool::globalInstance()->start(
      [start, end] { madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE); });
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (view_ && watched == static_cast<QObject*>(view_) && event->type() == QEvent::Resize) setFixedSize(view_->size());
  return QWidget::eventFilter(watched, event);
}

void DialogWindow::childEvent(QChildEvent* event) {
  // Only addresses are compared, since a view being deleted may already be past its own
  // destructor.
  if (event->removed() && event->child() == static_cast<QObject*>(view_)) view_ = nullptr;
  QWidget::childEvent(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  if (!view_ || !view_->windowKey(event)) QWidget::keyPressEvent(event);
}

void DialogWindow::paintEvent(QPaintEvent* event) {
  // The window is painted first, its view after it: the work waits for the
  // next turn of the event loop, when the whole window is on the screen.
  if (afterPaint_) QTimer::singleShot(0, this, std::exchange(afterPaint_, nullptr));
  QWidget::paintEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // The model decides whether the dialog closes.
  event->ignore();
  if (view_) view_->closeAsked();
}

}  // namespace screen

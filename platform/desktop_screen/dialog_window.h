// The top-level window that shows the view of one dialog. Once its dialog
// has ended, the window is put away (hidden) and a later dialog that wants
// the same kind of window takes it over: the native window and its backing
// store are made once, not again for every dialog; a dialog of the same
// template takes over the view in it too, its widgets bound to the new
// dialog's controls.
#pragma once
#include <QWidget>

#include <functional>

#include "dialog_view.h"

namespace screen {

class DialogWindow : public QWidget {
 public:
  explicit DialogWindow(Qt::WindowFlags flags);

  // The view as the window's content, the window sized to it.
  void hold(DialogView* view);
  DialogView* view() const { return view_; }
  // Whether a new view with these flags may take the window over, once its
  // own dialog has ended (it is placed anew as it is shown again).
  bool takesOver(Qt::WindowFlags flags) const { return flags_ == flags; }
  // Makes the native window where the window stands and its backing store
  // at its size, once placed and before it is shown.
  void prepareBackingStore();
  // Work to do once the window has next been painted.
  void afterPaint(std::function<void()> work) { afterPaint_ = std::move(work); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Null once the view has gone (no guarded pointer: the view is looked at
  // while it is destroyed).
  DialogView* view_ = nullptr;
  std::function<void()> afterPaint_;
  // As asked for: the toolkit adds flags of its own.
  const Qt::WindowFlags flags_;
};

}  // namespace screen

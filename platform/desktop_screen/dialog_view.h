// The window of one dialog of the model: built from its template, brought
// in line with the model before the person acts, and the source of the
// person's input as user actions.
#pragma once
#include <memory>
#include <vector>

#include <QWidget>

#include "control_views.h"
#include "plat/agent.h"

namespace screen {

class DialogView : public QWidget {
 public:
  // A page of a property sheet is built inside its sheet's view (embedIn);
  // any other view is then held by a window of its own (DialogWindow).
  DialogView(plat::Wnd dialog, std::function<void(Action)> perform, QWidget* embedIn = nullptr);
  ~DialogView() override;

  plat::Wnd dialog() const { return context_.dialog; }
  // The widget of one of the dialog's controls; null when it has none.
  QWidget* widgetFor(plat::Wnd control) const;
  // Caption, enabling, visibility and every control from the model; the
  // focus too when this is the dialog that takes input.
  virtual void sync(bool takesInput);
  // The view and its widgets for another dialog of the same template and
  // controls, as the first one ends: false, and nothing changed, for any
  // other dialog, a page or a sheet.
  virtual bool bindTo(plat::Wnd dialog);
  // What the dialog painted last (the journal's drawings of this window).
  void setDrawings(std::vector<plat::DrawRecord> drawings);
  // The client size the template asks for, in pixels.
  QSize templateSize() const { return templateSize_; }
  // Not a sheet's page: the view is shown in a window of its own
  // (DialogWindow), with these flags.
  bool topLevel() const { return topLevel_; }
  Qt::WindowFlags frameFlags() const { return frameFlags_; }
  // A key its window got with no control to take it; true when taken.
  bool windowKey(QKeyEvent* event);
  // The close box of its window: the model decides.
  void closeAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Moves the template's own controls (a sheet puts its pages above them).
  void offsetControls(QPoint offset);
  const ViewContext& context() const { return context_; }
  bool syncing_ = false;

 private:
  bool dialogKey(int key, ControlView* from);
  ControlView* viewOf(QObject* widget) const;
  ViewContext context_;
  const plat::DialogTemplate* template_;
  std::vector<std::unique_ptr<ControlView>> controls_;
  std::vector<plat::DrawRecord> drawings_;
  QSize templateSize_, modelSize_;
  bool topLevel_ = false;
  Qt::WindowFlags frameFlags_;
};

}  // namespace screen

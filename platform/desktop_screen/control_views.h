// The widgets of a dialog's controls: each is built from its template entry,
// follows its control in the model, and turns a person's input into the
// user actions of the platform.
#pragma once
#include <functional>
#include <memory>

#include <QKeyEvent>
#include <QWidget>

#include "dialog_units.h"
#include "plat/resources.h"
#include "plat/types.h"

namespace screen {

// A person's input as an action on the model, applied by the agent.
using Action = std::function<void()>;

struct ViewContext {
  plat::Wnd dialog = plat::NoWnd;
  plat::Instance instance = nullptr;  // for the bitmaps of pictures
  DialogUnits units;
  std::function<void(Action)> perform;
  // True while the view is being brought in line with the model: the
  // widgets' own signals then are no input.
  const bool* syncing = nullptr;
};

class ControlView {
 public:
  ControlView(const ViewContext& context, plat::Wnd control, QWidget* widget);
  virtual ~ControlView() = default;
  // Texts, state, enabling and visibility from the model.
  virtual void sync();
  // The same widget for the same control of another dialog of the template:
  // nothing the person left in it stays.
  virtual void bindTo(plat::Wnd control) { control_ = control; }
  QWidget* widget() const { return widget_; }
  plat::Wnd control() const { return control_; }
  int id() const { return id_; }

 protected:
  bool syncing() const { return *context_.syncing; }
  void perform(Action action) const { context_.perform(std::move(action)); }
  const ViewContext& context_;
  plat::Wnd control_;
  int id_;
  QWidget* widget_;
};

// The control's own keys (an edit's typing, a list's Delete); true when taken.
bool ControlKey(ControlView& view, QKeyEvent* event);
// A multi-line edit that takes Return as a line break.
bool WantsReturn(const ControlView& view);

std::unique_ptr<ControlView> MakeControlView(const ViewContext& context, plat::Wnd control,
                                             const plat::ControlTemplate& entry, QWidget* parent);

}  // namespace screen

/*
 * Shows one dialog of the model as a widget and sends the person's input back to it. The
 * constructor builds a view for each templated control, and sync() copies the model's state into
 * them with syncing_ set, so that the signals this causes are not taken for input. Keys reach
 * eventFilter() before the control's widget and are offered first to dialogKey(), then to
 * ControlKey(). A top-level view can pass to another dialog of the same template through bindTo(),
 * after which sync() must run to show the new state.
 */
#include "dialog_view.h"

#include <algorithm>

#include <QAbstractButton>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QShortcutEvent>

#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/screen.h"
#include "plat/window.h"
#include "screen_text.h"

namespace screen {

using namespace plat;

DialogView::DialogView(Wnd dialog, std::function<void(Action)> perform, QWidget* embedIn) : QWidget(embedIn) {
  const DialogTemplate* dialogTemplate = GetDialogTemplate(dialog);
  template_ = dialogTemplate;
  context_.dialog = dialog;
  context_.instance = GetDialogInstance(dialog);
  context_.units = UnitsFor(*dialogTemplate);
  context_.perform = std::move(perform);
  // The control views keep a reference to context_ and read this flag through it, so the context
  // is filled before any of them is made.
  context_.syncing = &syncing_;
  setFont(context_.units.font);
  setObjectName(QString::number(dialogTemplate->id));
  setProperty("plovTemplate", dialogTemplate->id);
  topLevel_ = !embedIn;
  // CustomizeWindowHint switches off the default title bar buttons, so a close button appears only
  // when the template has a system menu.
  frameFlags_ = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                ((dialogTemplate->style & WS_SYSMENU) ? Qt::WindowCloseButtonHint : Qt::WindowType(0));
  templateSize_ = context_.units.toPixels(0, 0, dialogTemplate->cx, dialogTemplate->cy).size();
  // The model's size may differ from the one measured with this font; paintEvent() scales between
  // the two.
  Rect model = GetClientRect(dialog);
  modelSize_ = QSize(model.width(), model.height());
  if (embedIn)
    resize(templateSize_);
  else
    setFixedSize(templateSize_);

  std::vector<Wnd> children = GetChildWindows(dialog);
  // Children and template entries are paired by position, so controls_[i] belongs to entry i
  // throughout this class. Children beyond the template's count get no view.
  for (std::size_t i = 0; i < children.size() && i < dialogTemplate->controlCount; ++i) {
    auto view = MakeControlView(context_, children[i], dialogTemplate->controls[i], this);
    view->widget()->installEventFilter(this);
    controls_.push_back(std::move(view));
  }
  // A label's mnemonic moves the focus to the next control after it that
  // can take it.
  auto takesFocus = [](ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::GroupBox && kind != ControlKind::Picture;
  };
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const ControlTemplate& entry = dialogTemplate->controls[i];
    if (entry.kind != ControlKind::Label || !QString::fromUtf16(entry.text).contains(u'&')) continue;
    for (std::size_t next = i + 1; next < controls_.size(); ++next) {
      if (takesFocus(dialogTemplate->controls[next].kind)) {
        // The cast holds because MakeControlView() builds a QLabel for this kind.
        static_cast<QLabel*>(controls_[i]->widget())->setBuddy(controls_[next]->widget());
        break;
      }
    }
  }
}

DialogView::~DialogView() = default;

// Places are worked out from the template each time, so offsets do not add up: calling this twice
// with (0, 10) leaves the controls 10 pixels down.
void DialogView::offsetControls(QPoint offset) {
  const DialogTemplate* dialogTemplate = GetDialogTemplate(dialog());
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const ControlTemplate& entry = dialogTemplate->controls[i];
    QRect rect = context_.units.toPixels(entry.x, entry.y, entry.cx, entry.cy);
    controls_[i]->widget()->move(rect.topLeft() + offset);
  }
}

void DialogView::sync(bool takesInput) {
  syncing_ = true;
  if (topLevel_) window()->setWindowTitle(ToQt(GetWindowText(dialog())));
  (topLevel_ ? window() : this)->setEnabled(IsWindowEnabled(dialog()));
  // The controls come before the focus, because a widget that is still disabled or hidden cannot
  // take it.
  for (auto& control : controls_) control->sync();
  if (takesInput) {
    Wnd focus = GetFocus();
    for (auto& control : controls_) {
      // Runs while syncing_ is set, so eventFilter() does not report this focus change back to the
      // model.
      if (control->control() == focus && !control->widget()->hasFocus()) control->widget()->setFocus();
    }
  }
  syncing_ = false;
}

// Every check comes before the first change, so a false leaves the view as it was, still bound to
// its former dialog.
bool DialogView::bindTo(Wnd dialog) {
  if (!topLevel_ || GetDialogTemplate(dialog) != template_ || GetDialogInstance(dialog) != context_.instance)
    return false;
  std::vector<Wnd> children = GetChildWindows(dialog);
  // The same limit as in the constructor: only as many children count as the template has entries.
  if (std::min<std::size_t>(children.size(), template_->controlCount) != controls_.size()) return false;
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (GetDlgCtrlID(children[i]) != controls_[i]->id()) return false;
  }
  context_.dialog = dialog;
  Rect model = GetClientRect(dialog);
  modelSize_ = QSize(model.width(), model.height());
  drawings_.clear();
  for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->bindTo(children[i]);
  return true;
}

void DialogView::setDrawings(std::vector<DrawRecord> drawings) {
  drawings_ = std::move(drawings);
  update();
}

void DialogView::paintEvent(QPaintEvent*) {
  if (drawings_.empty()) return;
  QPainter painter(this);
  // The dialog procedure drew in the model's pixels.
  double sx = modelSize_.width() > 0 ? double(templateSize_.width()) / modelSize_.width() : 1.0;
  double sy = modelSize_.height() > 0 ? double(templateSize_.height()) / modelSize_.height() : 1.0;
  for (const DrawRecord& drawing : drawings_) {
    const Bitmap* bitmap = LoadBitmap(context_.instance, drawing.bitmapId);
    if (!bitmap) continue;
    // The image only wraps the bitmap's pixels, which is enough here because it is drawn before it
    // goes out of scope.
    QImage image(reinterpret_cast<const uchar*>(bitmap->pixels), bitmap->width, bitmap->height, QImage::Format_RGB32);
    // With a view 300 wide for a model 200 wide, sx is 1.5, and a target at 10 that is 40 wide is
    // painted at 15, 60 wide. The source stays in the bitmap's own pixels.
    QRectF target(drawing.target.left * sx, drawing.target.top * sy, drawing.target.width() * sx,
                  drawing.target.height() * sy);
    QRectF source(drawing.source.left, drawing.source.top, drawing.source.width(), drawing.source.height());
    painter.drawImage(target, image, source);
  }
}

QWidget* DialogView::widgetFor(Wnd control) const {
  for (const auto& view : controls_) {
    if (view->control() == control) return view->widget();
  }
  return nullptr;
}

ControlView* DialogView::viewOf(QObject* widget) const {
  for (const auto& control : controls_) {
    if (control->widget() == widget) return control.get();
  }
  return nullptr;
}

// True means the key was taken. The parameter from is null when the key came to the window and not
// to a control.
bool DialogView::dialogKey(int key, ControlView* from) {
  unsigned virtualKey = 0;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Left untaken, the key goes on to ControlKey(), which types it as a line break.
      if (from && WantsReturn(*from)) return false;
      virtualKey = VK_RETURN;
      break;
    case Qt::Key_Escape: virtualKey = VK_ESCAPE; break;
    case Qt::Key_F1: virtualKey = VK_F1; break;
    case Qt::Key_Tab: virtualKey = VK_TAB; break;
    default: return false;
  }
  Wnd target = dialog();
  context_.perform([target, virtualKey] { user::PressDialogKey(target, virtualKey); });
  return true;
}

bool DialogView::eventFilter(QObject* watched, QEvent* event) {
  ControlView* view = viewOf(watched);
  if (!view) return QWidget::eventFilter(watched, event);
  // A mnemonic shared by several widgets is left to the toolkit, which moves the focus among them
  // and clicks none.
  if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    // The toolkit clicks a button by its mnemonic only after a short
    // animation, behind the keys typed meanwhile (Alt+A, Return would press
    // OK first): the click is taken at once, in the order of the keys.
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
      button->click();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab with a modifier is kept from dialogKey(), which sees no modifiers and would treat it as
    // a plain Tab. Shift+Tab is moved by the toolkit and reported by the FocusIn branch below.
    bool plainTab = key->key() == Qt::Key_Tab && !(key->modifiers() & ~Qt::KeypadModifier);
    if ((plainTab || key->key() != Qt::Key_Tab) && dialogKey(key->key(), view)) return true;
    return ControlKey(*view, key);
  }
  if (event->type() == QEvent::FocusIn && !syncing_) {
    // A click into a field, a mnemonic or Shift+Tab: the model's focus follows.
    Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Other reasons, such as the window becoming active, are not the person's choice of a field
    // and leave the model's focus alone.
    if (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason || reason == Qt::BacktabFocusReason) {
      Wnd control = view->control();
      if (GetFocus() != control) context_.perform([control] { SetFocus(control); });
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool DialogView::windowKey(QKeyEvent* event) { return dialogKey(event->key(), nullptr); }

void DialogView::keyPressEvent(QKeyEvent* event) {
  if (!windowKey(event)) QWidget::keyPressEvent(event);
}

void DialogView::closeAsked() {
  // Nothing is closed here: the model is asked to, and a dialog without a system menu is not asked
  // at all.
  if (!(GetWindowStyle(dialog()) & WS_SYSMENU)) return;
  Wnd target = dialog();
  context_.perform([target] { user::Close(target); });
}

}  // namespace screen

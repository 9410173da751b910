// One view class per kind of control. Input never changes a widget by
// itself: it becomes a user action on the model, and the widget shows what
// the model then holds.
#include "control_views.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>

#include <optional>
#include <QRadioButton>
#include <QTimer>

#include "list_rows.h"
#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/window.h"
#include "screen_text.h"

namespace screen {
namespace {

using namespace plat;

// The text of a label without a buddy: the mnemonic marks are the label's
// own, "&&" is one ampersand.
QString WithoutMnemonics(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A mark is dropped and the character after it is kept unseen, so "&Name" gives "Name" and "A
    // && B" gives "A & B". An ampersand at the very end marks nothing and stays.
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

std::uint32_t StyleOf(Wnd control) { return GetWindowStyle(control); }

class LabelView : public ControlView {
 public:
  LabelView(const ViewContext& context, Wnd control, QLabel* label, std::uint32_t style)
      : ControlView(context, control, label), label_(label) {
    // Plain text keeps the toolkit from reading the model's text as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The two lowest style bits are compared as one value, not as separate flags; what is neither
    // centred nor right falls to the left.
    Qt::Alignment horizontal = (style & 0x3u) == SS_CENTER  ? Qt::AlignHCenter
                               : (style & 0x3u) == SS_RIGHT ? Qt::AlignRight
                                                            : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
  }
  void sync() override {
    ControlView::sync();
    QString text = ToQt(GetWindowText(control_));
    // A label with a buddy needs its marks, because the toolkit makes the shortcut from them. This
    // is decided at each sync() and not in the constructor, since DialogView sets the buddies only
    // after all views are built.
    label_->setText(label_->buddy() ? text : WithoutMnemonics(text));
  }

 private:
  QLabel* label_;
};

class GroupBoxView : public ControlView {
 public:
  GroupBoxView(const ViewContext& context, Wnd control, QGroupBox* box)
      : ControlView(context, control, box), box_(box) {
    box->setFocusPolicy(Qt::NoFocus);
  }
  void sync() override {
    ControlView::sync();
    box_->setTitle(WithoutMnemonics(ToQt(GetWindowText(control_))));
    // The controls inside the frame are siblings of the box, not its children. The box therefore
    // goes to the bottom of the stack, where it neither covers them nor takes their clicks.
    box_->lower();
  }

 private:
  QGroupBox* box_;
};

class PictureView : public ControlView {
 public:
  PictureView(const ViewContext& context, Wnd control, QLabel* label, const ControlTemplate& entry)
      : ControlView(context, control, label) {
    // A picture's template text is the decimal number of its bitmap. Without a bitmap the label
    // stays empty.
    const Bitmap* bitmap = LoadBitmap(context.instance, QString::fromUtf16(entry.text).toInt());
    if (bitmap) {
      QImage image(reinterpret_cast<const uchar*>(bitmap->pixels), bitmap->width, bitmap->height, QImage::Format_RGB32);
      // The QImage only wraps the bitmap's pixels; copy() gives the pixmap an image that owns its
      // data.
      label->setPixmap(QPixmap::fromImage(image.copy()));
    }
  }
};

// Check boxes and radio buttons take a click anywhere in their rectangle,
// as the controls of the templates do.
template <typename Button>
class WholeAreaButton : public Button {
 public:
  using Button::Button;

 protected:
  bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }
};

// Serves push buttons, check boxes and radio buttons alike. A checkable button has already toggled
// itself when clicked arrives, so sync() sets it back to the state the model reports.
class ButtonView : public ControlView {
 public:
  ButtonView(const ViewContext& context, Wnd control, QAbstractButton* button)
      : ControlView(context, control, button), button_(button) {
    QObject::connect(button, &QAbstractButton::clicked, [this] {
      if (syncing()) return;
      // Copied by value: if the view is bound to another dialog before the action runs, the click
      // still goes to the dialog it was made in.
      Wnd dialog = context_.dialog;
      int id = id_;
      perform([dialog, id] { user::Click(dialog, id); });
    });
  }
  void sync() override {
    ControlView::sync();
    button_->setText(ToQt(GetWindowText(control_)));
    if (button_->isCheckable()) button_->setChecked(SendMessage(control_, BM_GETCHECK, 0, 0) == BST_CHECKED);
    // The cast is null for check boxes and radio buttons. The low four style bits hold the
    // button's type, read anew each time so that the default mark follows a change of style.
    if (auto* push = qobject_cast<QPushButton*>(button_))
      push->setDefault((StyleOf(control_) & 0xFu) == BS_DEFPUSHBUTTON);
  }

 private:
  QAbstractButton* button_;
};

// Single-line and multi-line edits. The model keeps line breaks as "\r\n".
class EditView : public ControlView {
 public:
  EditView(const ViewContext& context, Wnd control, QWidget* widget)
      : ControlView(context, control, widget),
        line_(qobject_cast<QLineEdit*>(widget)),
        multi_(qobject_cast<QPlainTextEdit*>(widget)) {
    // The toolkit's context menu and dropped text would edit the widget without passing through
    // key(), leaving it different from the model.
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    widget->setAcceptDrops(false);
    // sync() sets texts and carets too, which raises these same signals; only moves outside it
    // count as the person's.
    auto moved = [this] {
      if (!syncing()) caretMoved_ = true;
    };
    if (line_) {
      line_->setDragEnabled(false);
      QObject::connect(line_, &QLineEdit::cursorPositionChanged, moved);
      QObject::connect(line_, &QLineEdit::selectionChanged, moved);
    }
    if (multi_) {
      multi_->setTabChangesFocus(true);
      QObject::connect(multi_, &QPlainTextEdit::cursorPositionChanged, moved);
      QObject::connect(multi_, &QPlainTextEdit::selectionChanged, moved);
    }
  }

  void sync() override {
    ControlView::sync();
    std::uint32_t style = StyleOf(control_);
    QString text = ToQt(GetWindowText(control_));
    auto [start, end] = modelSelection();
    if (line_) {
      bool masked = (style & ES_PASSWORD) || SendMessage(control_, EM_GETPASSWORDCHAR, 0, 0) != 0;
      line_->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
      line_->setReadOnly(style & ES_READONLY);
      // Setting the text again would move the caret and drop the selection, so it is done only on
      // a difference.
      bool changed = line_->text() != text;
      if (changed) line_->setText(text);
      if (caretMoved_ && !changed) {
        // Where the person put the caret stays until the next input takes it.
      } else if (start == end) {
        line_->setCursorPosition(end);
      } else {
        line_->setSelection(start, end - start);
      }
    } else {
      multi_->setReadOnly(style & ES_READONLY);
      // The break has to be shortened before the comparison: toPlainText() uses "\n", so a text
      // with "\r\n" would differ at every sync and be set again each time.
      text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      bool changed = multi_->toPlainText() != text;
      if (changed) multi_->setPlainText(text);
      if (caretMoved_ && !changed) return;
      QTextCursor cursor = multi_->textCursor();
      // The first call puts both anchor and caret at the start; the second moves the caret alone,
      // which selects the span between them.
      cursor.setPosition(toView(start));
      cursor.setPosition(toView(end), QTextCursor::KeepAnchor);
      multi_->setTextCursor(cursor);
    }
  }

  // A caret placed in the former dialog must not be handed to the new control. With the flag
  // cleared, the next sync() shows the new control's own selection.
  void bindTo(Wnd control) override {
    ControlView::bindTo(control);
    caretMoved_ = false;
  }

  bool wantsReturn() const { return multi_ && (StyleOf(control_) & ES_WANTRETURN); }

  // Returns true when the key is used up, whether or not it did anything, and false when the
  // widget itself should handle it. DialogView::eventFilter() calls this after the dialog's own
  // keys have been taken out.
  bool key(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->matches(QKeySequence::Paste)) {
      // The clipboard is read now, so the action carries the text that was there when the key was
      // pressed.
      std::u16string text = FromQt(QApplication::clipboard()->text());
      performOnField([text](Wnd dialog, int id) { user::Paste(dialog, id, text); });
      return true;
    }
    if (event->matches(QKeySequence::Cut)) {
      // The widget only copies; the removal is done by the model, as a Delete on the selection
      // that performOnField() passes on. A masked line is not copied.
      if (line_ && line_->echoMode() == QLineEdit::Normal) line_->copy();
      if (multi_) multi_->copy();
      performOnField([](Wnd dialog, int id) { user::PressKey(dialog, id, VK_DELETE); });
      return true;
    }
    switch (event->key()) {
      case Qt::Key_Backspace: performOnField([](Wnd dialog, int id) { user::Type(dialog, id, u"\b"); }); return true;
      case Qt::Key_Delete:
        performOnField([](Wnd dialog, int id) { user::PressKey(dialog, id, VK_DELETE); });
        return true;
      // Return gets here only from an edit for which WantsReturn() is true; from others
      // DialogView::dialogKey() takes it first.
      case Qt::Key_Return:
      case Qt::Key_Enter: performOnField([](Wnd dialog, int id) { user::Type(dialog, id, u"\r"); }); return true;
      default: break;
    }
    QString text = event->text();
    // Shift is not excluded, since capitals need it. The isPrint() test keeps out keys whose text
    // is a control character.
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !text.isEmpty() &&
        text[0].isPrint()) {
      std::u16string typed = FromQt(text);
      performOnField([typed](Wnd dialog, int id) { user::Type(dialog, id, typed); });
      return true;
    }
    // The widget itself may only move the caret, select, copy and pass the
    // focus back (Shift+Tab); whatever else would change its text (an
    // Alt+letter that is no mnemonic, undo) is not the model's: it goes nowhere.
    return !(movesCaret(event) || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll));
  }

  // Modifiers are not looked at, so Shift+Left, which selects, and Ctrl+Right, which goes by
  // words, pass as well. The bare modifier keys are listed because they change no text.
  static bool movesCaret(const QKeyEvent* event) {
    switch (event->key()) {
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Alt:
      case Qt::Key_Meta:
      case Qt::Key_Backtab: return true;
      default: return false;
    }
  }

 private:
  std::pair<int, int> modelSelection() const {
    int start = 0, end = 0;
    // The control writes both ends through the pointers carried in the two parameters; they stay 0
    // if it writes nothing.
    SendMessage(control_, EM_GETSEL, reinterpret_cast<WParam>(&start), reinterpret_cast<LParam>(&end));
    return {start, end};
  }

  // Positions of the view's text (one "\n" a line break) and of the model's.
  int toView(int modelPosition) const {
    std::u16string text = GetWindowText(control_);
    int breaks = 0;
    // Counts the breaks that lie wholly before the position. In "ab\r\ncd" the model's position 4,
    // before "c", has one such break and becomes 3, which is the place before "c" in "ab\ncd".
    for (int i = 0; i + 1 < modelPosition && i + 1 < static_cast<int>(text.size()); ++i)
      if (text[i] == u'\r' && text[i + 1] == u'\n') ++breaks;
    return modelPosition - breaks;
  }
  int toModel(int viewPosition) const {
    QString text = multi_->toPlainText();
    // The reverse of toView(): position 3 in "ab\ncd" has one "\n" to its left and becomes 4 in
    // the model.
    return viewPosition + static_cast<int>(text.left(viewPosition).count(u'\n'));
  }

  std::pair<int, int> viewSelection() const {
    if (line_) {
      // Without a selection selectionStart() is -1, so the caret has to be asked for separately. A
      // QTextCursor needs no such case: both its ends are then the caret.
      if (line_->hasSelectedText())
        return {line_->selectionStart(), line_->selectionStart() + static_cast<int>(line_->selectedText().size())};
      return {line_->cursorPosition(), line_->cursorPosition()};
    }
    QTextCursor cursor = multi_->textCursor();
    return {toModel(cursor.selectionStart()), toModel(cursor.selectionEnd())};
  }

  // Where the person put the caret or selection (a click, the arrow keys,
  // Ctrl+A) is where the next input goes: it is given to the model first.
  void performOnField(std::function<void(Wnd, int)> input) {
    Wnd dialog = context_.dialog;
    int id = id_;
    // Taken now: the view may lose it (the focus moves on) before the model
    // has had the input.
    std::optional<std::pair<int, int>> placed;
    if (caretMoved_) placed = viewSelection();
    // Cleared at once, so that keys typed before the next sync() go on from the model's own caret
    // and do not put it back to the place the view still shows.
    caretMoved_ = false;
    perform([this, dialog, id, input, placed] {
      if (placed) SendMessage(control_, EM_SETSEL, static_cast<WParam>(placed->first), placed->second);
      input(dialog, id);
    });
  }

  QLineEdit* line_;
  QPlainTextEdit* multi_;
  bool caretMoved_ = false;  // by the person, since the model last set it
};

class ListView : public ControlView {
 public:
  // Rows read from the control as they are painted, all of one height:
  // lists of thousands of entries stay quick.
  ListView(const ViewContext& context, Wnd control, QListView* list, std::uint32_t style)
      : ControlView(context, control, list), list_(list), rows_(new ListRows(control, false, list)) {
    list->setModel(rows_);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Multiple selection is tested first and wins when both styles are set.
    list->setSelectionMode((style & LBS_MULTIPLESEL)   ? QAbstractItemView::MultiSelection
                           : (style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                                       : QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setModel() gives the list a new selection model, so this connection has to come after it.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { selectionChanged(); });
    QObject::connect(list, &QListView::doubleClicked, [this](const QModelIndex& index) {
      if (syncing()) return;
      Wnd dialog = context_.dialog;
      // The row is kept as a number because the index is only lent for the length of the signal.
      int id = id_, row = index.row();
      perform([dialog, id, row] { user::DoubleClick(dialog, id, row); });
    });
  }

  void sync() override {
    ControlView::sync();
    // This comes before any index is made, since the selection, the caret and the top row below
    // are all looked up in rows_.
    rows_->follow();
    std::vector<int> selected = inspect::Selection(context_.dialog, id_);
    QItemSelection selection;
    for (int row : selected) {
      QModelIndex index = rows_->index(row, 0);
      selection.select(index, index);
    }
    // The selection is replaced in one step, which also clears rows the model no longer has
    // selected. The signal it raises is ignored because syncing() holds.
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    LResult caret = SendMessage(control_, LB_GETCARETINDEX, 0, 0);
    // Shown at its top the first time, as a view built for the dialog is:
    // the toolkit scrolls a visible list to a new current row.
    list_->setAutoScroll(!justBound_);
    if (caret >= 0 && caret < rows_->rowCount()) {
      // The caret row can differ from the selected rows, as in a list of multiple selection;
      // NoUpdate moves it without touching the selection just set.
      list_->selectionModel()->setCurrentIndex(rows_->index(static_cast<int>(caret), 0), QItemSelectionModel::NoUpdate);
    }
    list_->setAutoScroll(true);
    justBound_ = false;
    // The row the dialog put at the top (a search's find) goes there when it
    // moves, and only then: the person's own scrolling stays.
    const LResult top = SendMessage(control_, LB_GETTOPINDEX, 0, 0);
    // If the model's top goes from 0 to 40, the list scrolls once; later syncs that still read 40
    // leave it where the person has scrolled.
    if (top != topShown_ && top >= 0) {
      const int row = static_cast<int>(top);
      // A list not yet shown has no rows laid out to scroll by.
      if (list_->isVisible())
        putAtTop(row);
      else
        QTimer::singleShot(0, list_, [this, row] { putAtTop(row); });
    }
    topShown_ = top;
  }

  void bindTo(Wnd control) override {
    ControlView::bindTo(control);
    rows_->bindTo(control);
    // The list is put at its top and topShown_ at 0 to match, so a new control whose top row is 0
    // causes no scrolling and one with another top row does.
    list_->scrollToTop();
    justBound_ = true;
    topShown_ = 0;
  }

  // Only Delete is taken. The arrow keys go to the widget, and the selection they change comes
  // back through selectionChanged().
  bool key(QKeyEvent* event) {
    if (event->key() != Qt::Key_Delete) return false;
    Wnd dialog = context_.dialog;
    int id = id_;
    perform([dialog, id] { user::PressKey(dialog, id, VK_DELETE); });
    return true;
  }

 private:
  void selectionChanged() {
    if (syncing()) return;
    std::vector<int> rows;
    // The whole selection is read, not the change the signal reports, and sorted because
    // selectedRows() promises no order.
    for (const QModelIndex& index : list_->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    // A single-selection list passes on only a chosen row, never an emptied selection.
    if (list_->selectionMode() == QAbstractItemView::SingleSelection && rows.size() != 1) return;
    Wnd dialog = context_.dialog;
    int id = id_;
    perform([dialog, id, rows] { user::Select(dialog, id, rows); });
  }

  // The row is checked here because a call put off by the timer can run after the list has become
  // shorter.
  void putAtTop(int row) {
    if (row < rows_->rowCount()) list_->scrollTo(rows_->index(row, 0), QAbstractItemView::PositionAtTop);
  }

  QListView* list_;
  ListRows* rows_;
  bool justBound_ = false;  // to another dialog, not yet brought in line with it
  LResult topShown_ = 0;    // the model's top row when the view last followed it
};

class ComboView : public ControlView {
 public:
  ComboView(const ViewContext& context, Wnd control, QComboBox* combo)
      : ControlView(context, control, combo), combo_(combo), rows_(new ListRows(control, true, combo)) {
    combo->setModel(rows_);
    // The activated signal comes only from the person's choice, also when the same row is chosen
    // again; setCurrentIndex() in sync() does not raise it.
    QObject::connect(combo, &QComboBox::activated, [this](int index) {
      if (syncing()) return;
      Wnd dialog = context_.dialog;
      int id = id_;
      perform([dialog, id, index] { user::Select(dialog, id, {index}); });
    });
  }
  void sync() override {
    ControlView::sync();
    rows_->follow();
    // With nothing chosen the control answers -1, which the combo box also takes as no current
    // row.
    combo_->setCurrentIndex(static_cast<int>(SendMessage(control_, CB_GETCURSEL, 0, 0)));
  }
  void bindTo(Wnd control) override {
    ControlView::bindTo(control);
    // An open list belongs to the former dialog, so it is closed before its rows are exchanged.
    combo_->hidePopup();
    rows_->bindTo(control);
  }

 private:
  QComboBox* combo_;
  ListRows* rows_;
};

}  // namespace

// Only a reference to the context is kept: it must outlive the view, and a new dialog handle put
// into it is seen by all views at once.
ControlView::ControlView(const ViewContext& context, Wnd control, QWidget* widget)
    : context_(context), control_(control), id_(GetDlgCtrlID(control)), widget_(widget) {
  widget->setObjectName(QString::number(id_));
  widget->setProperty("plovControl", id_);
}

void ControlView::sync() {
  widget_->setEnabled(IsWindowEnabled(control_));
  // The control's own style bit is read, so a control is marked visible even while its dialog is
  // not yet shown.
  widget_->setVisible((StyleOf(control_) & WS_VISIBLE) != 0);
}

// The kinds without keys of their own answer false, and their widgets handle the key, such as
// Space on a button.
bool ControlKey(ControlView& view, QKeyEvent* event) {
  if (auto* edit = dynamic_cast<EditView*>(&view)) return edit->key(event);
  if (auto* list = dynamic_cast<ListView*>(&view)) return list->key(event);
  return false;
}

bool WantsReturn(const ControlView& view) {
  const auto* edit = dynamic_cast<const EditView*>(&view);
  return edit && edit->wantsReturn();
}

std::unique_ptr<ControlView> MakeControlView(const ViewContext& context, Wnd control, const ControlTemplate& entry,
                                             QWidget* parent) {
  const std::uint32_t style = entry.style;
  std::unique_ptr<ControlView> view;
  // Every kind needs a case here, because the view is used without a check after the switch.
  switch (entry.kind) {
    case ControlKind::Label: view = std::make_unique<LabelView>(context, control, new QLabel(parent), style); break;
    case ControlKind::GroupBox: view = std::make_unique<GroupBoxView>(context, control, new QGroupBox(parent)); break;
    case ControlKind::Picture: view = std::make_unique<PictureView>(context, control, new QLabel(parent), entry); break;
    case ControlKind::Edit:
      view = std::make_unique<EditView>(
          context, control,
          (style & ES_MULTILINE) ? static_cast<QWidget*>(new QPlainTextEdit(parent)) : new QLineEdit(parent));
      break;
    case ControlKind::PushButton: {
      auto* button = new QPushButton(parent);
      // The toolkit would otherwise make the focused button the default; here that follows the
      // model's style in ButtonView::sync().
      button->setAutoDefault(false);
      view = std::make_unique<ButtonView>(context, control, button);
      break;
    }
    case ControlKind::CheckBox:
      view = std::make_unique<ButtonView>(context, control, new WholeAreaButton<QCheckBox>(parent));
      break;
    case ControlKind::RadioButton: {
      auto* radio = new WholeAreaButton<QRadioButton>(parent);
      // All radio buttons share one parent, which the toolkit would treat as a single group, and
      // it refuses to uncheck the checked button of an exclusive group, as sync() may have to.
      radio->setAutoExclusive(false);  // the model checks and clears the group
      view = std::make_unique<ButtonView>(context, control, radio);
      break;
    }
    case ControlKind::ListBox: view = std::make_unique<ListView>(context, control, new QListView(parent), style); break;
    case ControlKind::ComboBox: view = std::make_unique<ComboView>(context, control, new QComboBox(parent)); break;
  }
  QWidget* widget = view->widget();
  // The condition covers both tests before the "?": an edit can be reached by Tab even without
  // WS_TABSTOP. Labels and pictures are then set apart on the next line.
  widget->setFocusPolicy((style & WS_TABSTOP) || entry.kind == ControlKind::Edit ? Qt::StrongFocus : Qt::ClickFocus);
  if (entry.kind == ControlKind::Label || entry.kind == ControlKind::Picture) widget->setFocusPolicy(Qt::NoFocus);
  // A drop-down list's height in the template includes its list.
  QRect rect = context.units.toPixels(entry.x, entry.y, entry.cx, entry.cy);
  if (entry.kind == ControlKind::ComboBox) rect.setHeight(widget->sizeHint().height());
  widget->setGeometry(rect);
  return view;
}

}  // namespace screen

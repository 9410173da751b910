// Message boxes with the system's Swedish button texts.
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include "plat/dialog.h"
#include "plat/shell.h"
#include "screen_dialogs.h"
#include "screen_text.h"

namespace screen {
namespace {

using namespace plat;

// One button: id is what RunMessageBox() returns, and role tells the toolkit how to place and
// treat it.
struct ButtonText {
  int id;
  const char16_t* text;
  QMessageBox::ButtonRole role;
};
constexpr ButtonText Ok{IDOK, u"OK", QMessageBox::AcceptRole};
constexpr ButtonText Cancel{IDCANCEL, u"Avbryt", QMessageBox::RejectRole};
// Has the same text as Cancel but its own id, so a caller can tell them apart; no box type below
// holds both.
constexpr ButtonText Abort{IDABORT, u"Avbryt", QMessageBox::RejectRole};
constexpr ButtonText Retry{IDRETRY, u"Försök igen", QMessageBox::AcceptRole};
constexpr ButtonText Ignore{IDIGNORE, u"Ignorera", QMessageBox::AcceptRole};
constexpr ButtonText Yes{IDYES, u"Ja", QMessageBox::YesRole};
constexpr ButtonText No{IDNO, u"Nej", QMessageBox::NoRole};

// The buttons of each box type, and the one Escape and the close box give.
struct BoxButtons {
  std::vector<ButtonText> buttons;
  int escape;
};
BoxButtons ButtonsOf(unsigned type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{Ok, Cancel}, IDCANCEL};
    case 0x2u: return {{Abort, Retry, Ignore}, IDABORT};  // abort, retry, ignore
    case MB_YESNOCANCEL: return {{Yes, No, Cancel}, IDCANCEL};
    case MB_YESNO: return {{Yes, No}, IDNO};
    case 0x5u: return {{Retry, Cancel}, IDCANCEL};  // retry, cancel
    default: return {{Ok}, IDOK};
  }
}

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The toolkit sizes a box by its text and buttons, and the window manager
// cuts a longer title: the box is widened to its caption, measured in the
// title's bold face, with room for the title bar's icon and buttons.
void FitCaption(QMessageBox& box) {
  QFont title = box.font();
  title.setBold(true);
  constexpr int TitleBarButtons = 4;  // the icon, minimize, maximize, close
  const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) +
                    TitleBarButtons * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

int RunMessageBox(const MessageBoxRecord& box, QWidget* owner) {
  QMessageBox dialog;
  dialog.setObjectName(QStringLiteral("messageBox"));
  dialog.setWindowTitle(ToQt(box.caption));
  dialog.setText(ToQt(box.text));
  dialog.setIcon(IconOf(box.type));
  if (box.type & MB_SYSTEMMODAL) dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  dialog.setWindowModality(Qt::ApplicationModal);
  BoxButtons layout = ButtonsOf(box.type);
  std::vector<std::pair<QPushButton*, int>> buttons;
  for (const ButtonText& button : layout.buttons) {
    QPushButton* made = dialog.addButton(ToQt(button.text), button.role);
    made->setProperty("plovButton", button.id);
    buttons.emplace_back(made, button.id);
    if (button.id == layout.escape) dialog.setEscapeButton(made);
  }
  std::size_t defaultIndex = (box.type & MB_DEFMASK) >> 8;
  if (defaultIndex < buttons.size()) dialog.setDefaultButton(buttons[defaultIndex].first);
  FitCaption(dialog);
  PlaceOver(&dialog, owner);
  dialog.exec();
  for (const auto& [button, id] : buttons) {
    if (dialog.clickedButton() == button) return id;
  }
  return layout.escape;
}

}  // namespace screen

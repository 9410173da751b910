/*
 * Steps queued on a Person are worked off from a repeating QTimer, so they run inside whatever
 * event loop the code under test enters while its window is up. Each timeout looks at the step
 * next in line and either waits, runs it, or ends the process when patience is spent. Window steps
 * and condition steps share one queue, and the free helpers turn control ids into mouse and key
 * events.
 */
#include "person.h"

#include <QApplication>
#include <QAbstractButton>
#include <QLineEdit>
#include <QListView>
#include <QtTest/QTest>

#include <cstdio>
#include <cstdlib>

#include "plat/screen.h"
#include "plat/system.h"

namespace screen_test {

// Keeps a reference to the caller's table, which must therefore outlive this object.
OnTheScreen::OnTheScreen(const plat::ResourceTable& table) : resources(table), self(plat::ModuleOf(&table)) {
  plat::RegisterResources(self, &resources);
  screen = plat::ScreenUser();
  if (screen) plat::SetUserAgent(screen);
}

// Leaves no agent set at all; one that was set before the constructor ran is not brought back.
OnTheScreen::~OnTheScreen() {
  plat::SetUserAgent(nullptr);
  plat::UnregisterResources(self, &resources);
}
namespace {

// 15000 / 20 gives 750 ticks of patience. Ticks are counted, not clock time, so a blocked event
// loop uses none up.
constexpr int TickMs = 20;
// Long enough for a dialog to come up under a sanitizer; a step waiting
// longer has lost its window.
constexpr int PatienceTicks = 15000 / TickMs;

template <typename Window>
Window* ShownTopLevel(const char* name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<Window*>(widget);
    if (window && window->isVisible() && window->objectName() == QLatin1String(name)) return window;
  }
  return nullptr;
}

// The shown dialogs and their edit fields, for the message of a step that
// waited in vain.
std::string ScreenState() {
  std::string state;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (!widget->property("plovTemplate").isValid() || !widget->isVisible()) continue;
    state += "\n  dialog " + widget->objectName().toStdString() + (widget->isEnabled() ? "" : " (disabled)");
    for (QLineEdit* edit : widget->findChildren<QLineEdit*>())
      state += "\n    " + edit->objectName().toStdString() + ": \"" + edit->text().toStdString() + "\"" +
               (edit->isEnabled() ? "" : " (disabled)");
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
      state += "\n    " + button->objectName().toStdString() + ": [" + button->text().toStdString() + "]" +
               (button->isChecked() ? " (checked)" : "") + (button->isEnabled() ? "" : " (disabled)");
  }
  return state;
}

}  // namespace

// The captured this stays valid because the QTimer member makes a Person impossible to copy or
// move.
Person::Person() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
  timer_.start(TickMs);
}

Person::~Person() { timer_.stop(); }

// Searches all widgets, not just top-level ones, since a sheet's page is a child. An unset
// property reads as 0, so templateId must not be 0.
QWidget* DialogWindow(int templateId) {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->property("plovTemplate").toInt() == templateId && widget->isVisible()) return widget;
  }
  return nullptr;
}

// ready is asked again on every tick until it holds, so it should only look, not act. It gets a
// window that is already visible and enabled.
Person& Person::at(int templateId, Step step, Ready ready) {
  steps_.push_back({"dialog " + std::to_string(templateId),
                    [templateId, ready]() -> QWidget* {
                      QWidget* window = DialogWindow(templateId);
                      if (!window || !window->isEnabled() || !window->window()->isEnabled()) return nullptr;
                      return !ready || ready(window) ? window : nullptr;
                    },
                    {},
                    std::move(step)});
  return *this;
}

Person& Person::atMessageBox(std::function<void(QMessageBox*)> step) {
  steps_.push_back({"message box",
                    [] { return static_cast<QWidget*>(ShownTopLevel<QMessageBox>("messageBox")); },
                    {},
                    [step](QWidget* window) { step(static_cast<QMessageBox*>(window)); }});
  return *this;
}

Person& Person::atFileDialog(std::function<void(QFileDialog*)> step) {
  steps_.push_back({"file dialog",
                    [] { return static_cast<QWidget*>(ShownTopLevel<QFileDialog>("fileDialog")); },
                    {},
                    [step](QWidget* window) { step(static_cast<QFileDialog*>(window)); }});
  return *this;
}

// The empty find is what tells tick() to ask the condition instead; the step then gets a null
// window.
Person& Person::sees(std::string what, std::function<bool()> condition, std::function<void()> then) {
  steps_.push_back({std::move(what), {}, std::move(condition), [then](QWidget*) {
                      if (then) then();
                    }});
  return *this;
}

void Person::tick() {
  if (finished()) return;
  const Entry& entry = steps_[next_];
  QWidget* window = entry.find ? entry.find() : nullptr;
  if (entry.find ? !window : !entry.condition()) {
    if (++waitedTicks_ > PatienceTicks) {
      std::fprintf(stderr, "the person waited in vain for step %zu (%s); on the screen:%s\n", next_ + 1,
                   entry.what.c_str(), ScreenState().c_str());
      std::fflush(stderr);
      // Ends the process without unwinding, as the dialog's loop would otherwise keep waiting for
      // an answer. Hence the explicit flush.
      std::_Exit(1);
    }
    return;
  }
  waitedTicks_ = 0;
  // The copy survives a step that queues more steps and makes steps_ reallocate. next_ moves
  // first, so finished() is already true inside the last step.
  Step step = entry.step;
  ++next_;
  step(window);
}

void ClickOn(QWidget* window, int id) {
  QWidget* widget = Control<QWidget>(window, id);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void ClickItem(QWidget* window, int listId, int row) {
  auto* list = Control<QListView>(window, listId);
  // visualRect is in viewport coordinates, so the click must go to the viewport.
  QRect item = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

// The click gives the focus; text already in the field stays, as nothing is selected first.
void TypeInto(QWidget* window, int id, const QString& text) {
  QWidget* widget = Control<QWidget>(window, id);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  QTest::keyClicks(widget, text);
}

// A missing list gives an empty result, so a ready check can call this early.
QStringList ShownItems(QWidget* window, int listId) {
  QStringList items;
  auto* list = Control<QListView>(window, listId);
  for (int i = 0; list && i < list->model()->rowCount(); ++i) items << list->model()->index(i, 0).data().toString();
  return items;
}

}  // namespace screen_test

namespace screen_test {

QTextBrowser* ShownHelp() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "help" && top->isVisible()) return qobject_cast<QTextBrowser*>(top);
  return nullptr;
}

}  // namespace screen_test

// A person at the screen, for tests: steps that wait until their window is
// on the screen and takes input, then drive its real widgets with the mouse
// and the keyboard (QTest). A step that never finds its window fails the
// test instead of leaving it waiting.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <QFileDialog>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include "plat/agent.h"
#include "plat/resources.h"

namespace screen_test {

// While it lives, the test's templates are registered and the person at the
// screen answers the dialogs (screen is null without a display).
struct OnTheScreen {
  explicit OnTheScreen(const plat::ResourceTable& table);
  ~OnTheScreen();
  OnTheScreen(const OnTheScreen&) = delete;
  OnTheScreen& operator=(const OnTheScreen&) = delete;
  const plat::ResourceTable& resources;
  const plat::Instance self;
  plat::UserAgent* screen = nullptr;
};

class Person {
 public:
  using Step = std::function<void(QWidget* window)>;
  using Ready = std::function<bool(QWidget* window)>;
  Person();
  ~Person();
  // At the dialog of the template (a page: within its sheet).
  Person& at(int templateId, Step step, Ready ready = {});
  Person& atMessageBox(std::function<void(QMessageBox*)> step);
  Person& atFileDialog(std::function<void(QFileDialog*)> step);
  // Waits until the screen shows what the condition looks for (a window
  // disabled by another process, say), then does what follows, if anything.
  Person& sees(std::string what, std::function<bool()> condition, std::function<void()> then = {});
  bool finished() const { return next_ == steps_.size(); }

 private:
  struct Entry {
    std::string what;
    // The window the step is for once it is there (and ready), else null;
    // a condition's step has none and gets null.
    std::function<QWidget*()> find;
    std::function<bool()> condition;
    Step step;
  };
  void tick();
  std::vector<Entry> steps_;
  std::size_t next_ = 0;
  int waitedTicks_ = 0;
  QTimer timer_;
};

// The shown view of a dialog template; null when none.
QWidget* DialogWindow(int templateId);
// A control of a dialog's view by its id.
template <typename Widget>
Widget* Control(QWidget* window, int id) {
  return window ? window->findChild<Widget*>(QString::number(id)) : nullptr;
}
// Mouse clicks on the widget, on an item of a list.
void ClickOn(QWidget* window, int id);
void ClickItem(QWidget* window, int listId, int row);
void TypeInto(QWidget* window, int id, const QString& text);
// The texts of a list's items as shown.
QStringList ShownItems(QWidget* window, int listId);
// The help window when it is shown, else null.
QTextBrowser* ShownHelp();

}  // namespace screen_test

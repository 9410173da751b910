// A modeless dialog built from a template made in the test, with a dialog
// procedure that records the notifications it receives.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/system.h"

namespace plat::test {

// Gives a test a live modeless dialog and keeps a record of what its controls report. Opening
// registers a one-dialog resource table just long enough to create the dialog, and the static
// current_ pointer leads the dialog procedure back to the fixture. A test then drives controls by
// sending messages and reads the recorded notifications. As that pointer is shared by the whole
// class, one fixture at a time can have its messages answered.
struct Notification {
  int id;
  unsigned code;
  bool operator==(const Notification&) const = default;
};

class ControlDialog : public testing::Test {
 protected:
  static constexpr int kTemplateId = 100;

  void TearDown() override { close(); }

  void close() {
    // Destroying comes before current_ is cleared, so messages sent during destruction still find
    // the fixture. Resetting dialog_ lets TearDown follow a test's own close() without destroying
    // twice.
    if (dialog_ != NoWnd) DestroyWindow(dialog_);
    dialog_ = NoWnd;
    current_ = nullptr;
  }

  Wnd open(std::vector<ControlTemplate> controls) {
    // The template points into this array, so it is kept in a member that outlives the call.
    controls_ = std::move(controls);
    const DialogTemplate dialogTemplate{
        kTemplateId, u"Test",          u"MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, 0, 0, 200,
        100,         controls_.data(), controls_.size()};
    const ResourceTable table{&dialogTemplate, 1, nullptr, 0, nullptr, 0};
    const Instance instance = ModuleOf(&kTemplateId);
    RegisterResources(instance, &table);
    // Must be set before the dialog is created: Proc answers 0 to WM_INITDIALOG while there is no
    // fixture.
    current_ = this;
    dialog_ = CreateDialogParam(instance, kTemplateId, NoWnd, &Proc, 0);
    UnregisterResources(instance, &table);
    EXPECT_NE(dialog_, NoWnd);
    // Drops whatever creation itself caused, so count() sees later notifications only.
    notifications.clear();
    return dialog_;
  }

  Wnd item(int id) const { return GetDlgItem(dialog_, id); }
  LResult send(int id, unsigned msg, WParam wParam = 0, LParam lParam = 0) const {
    return SendMessage(item(id), msg, wParam, lParam);
  }
  LResult sendText(int id, unsigned msg, const char16_t* text, WParam wParam = 0) const {
    return send(id, msg, wParam, reinterpret_cast<LParam>(text));
  }
  int count(unsigned code) const {
    int found = 0;
    for (const Notification& notification : notifications) found += notification.code == code;
    return found;
  }

  std::vector<Notification> notifications;
  // Called for each WM_COMMAND after it is recorded.
  std::function<void(int id, unsigned code)> onCommand;
  // The answer to WM_VKEYTOITEM, and the wParam values it came with.
  LResult vkeyAnswer = 0;
  std::vector<WParam> vkeyQueries;

 private:
  static LResult Proc(Wnd dialog, unsigned msg, WParam wParam, LParam lParam) {
    ControlDialog* self = current_;
    if (!self) return 0;
    switch (msg) {
      case WM_INITDIALOG: return 1;
      case WM_COMMAND:
        self->notifications.push_back({LoWord(wParam), HiWord(wParam)});
        if (self->onCommand) self->onCommand(LoWord(wParam), HiWord(wParam));
        return 1;
      case WM_VKEYTOITEM: self->vkeyQueries.push_back(wParam); return self->vkeyAnswer;
      default: return 0;
    }
  }

  static inline ControlDialog* current_ = nullptr;
  std::vector<ControlTemplate> controls_;
  Wnd dialog_ = NoWnd;
};

inline ControlTemplate Control(ControlKind kind, int id, std::uint32_t style, const char16_t* text = u"") {
  return {kind, id, text, style | WS_CHILD | WS_VISIBLE, 0, 0, 50, 12};
}

}  // namespace plat::test

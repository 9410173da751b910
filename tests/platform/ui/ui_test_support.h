// What the window core tests share: a user agent of their own, a dialog
// procedure driven by lambdas, and the test dialogs registered as resources.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/window.h"

namespace ui_test {

// Template ids of ui_test_resources.cpp.
enum : int {
  kOwnerDialog = 10,   // modeless, visible, no controls
  kPlainDialog = 100,  // "Sändning", close box, no controls
  kNoCloseBoxDialog = 101,
  kControlsDialog = 200,  // see the control ids below
  kLargeFontDialog = 300  // 10 points
};
enum : int {
  kNumberEdit = 1000,      // tab stop
  kHiddenEdit = 1001,      // tab stop, hidden
  kSendButton = 1002,      // default push button, tab stop
  kDisabledButton = 1003,  // tab stop, disabled
  kNoteLabel = 1004
};

plat::Instance TestInstance();

// Answers from queues filled by the test; an empty queue is "nothing to do".
class TestUser : public plat::UserAgent {
 public:
  std::deque<std::function<void(plat::Wnd dialog)>> actions;
  bool keepsActing = false;  // act returns true even with no action left
  std::deque<std::optional<int>> answers;
  std::deque<FileAnswer> files;
  std::function<void(const plat::MessageBoxRecord&)> onMessageBox;
  std::vector<std::string> unansweredCalls;
  int actCalls = 0;

  bool act(plat::Wnd dialog) override;
  std::optional<int> answer(const plat::MessageBoxRecord& box) override;
  FileAnswer chooseFile(const plat::FileDialogRequest& request) override;
  void unanswered(const std::string& what) override { unansweredCalls.push_back(what); }
};

// What a test dialog does: passed as the init parameter of ScriptedProc.
struct Behaviour {
  std::function<plat::LResult(plat::Wnd, unsigned, plat::WParam, plat::LParam)> on;
  std::vector<unsigned> seen;  // every message the procedure got
};
plat::LResult ScriptedProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam);
inline plat::LParam Param(Behaviour& behaviour) { return reinterpret_cast<plat::LParam>(&behaviour); }

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TestUser user;
};

}  // namespace ui_test

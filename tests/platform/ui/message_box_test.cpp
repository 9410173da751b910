// Message boxes: the answer must be a button the box offers.
#include "plat/shell.h"
#include "plat/system.h"
#include "ui_test_support.h"

namespace ui_test {
namespace {

using namespace plat;

// One box and one scripted reply. An empty answer means the user gives none; unanswered says
// whether the call must be reported, which goes for a missing reply as well as for a button the
// box lacks.
struct BoxCase {
  const char* name;
  unsigned type;
  std::optional<int> answer;
  int expected;
  bool unanswered;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the case instead of
// its raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class MessageBoxAnswer : public UiTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxAnswer, IsOneOfTheBoxesButtons) {
  const BoxCase& c = GetParam();
  Behaviour ownerBehaviour;
  Wnd owner = CreateDialogParam(TestInstance(), kOwnerDialog, NoWnd, ScriptedProc, Param(ownerBehaviour));
  // Starts as true, so the test also fails if the callback below is not run. The owner has to be
  // sampled there, since it is enabled again once MessageBox returns.
  bool ownerEnabledWhileShown = true;
  user.onMessageBox = [&](const MessageBoxRecord&) { ownerEnabledWhileShown = IsWindowEnabled(owner); };
  user.answers.push_back(c.answer);

  EXPECT_EQ(MessageBox(owner, u"Numret saknas", u"Fax", c.type | MB_ICONWARNING), c.expected);

  EXPECT_FALSE(ownerEnabledWhileShown);
  EXPECT_TRUE(IsWindowEnabled(owner));
  ASSERT_EQ(TheJournal().messageBoxes.size(), 1u);
  const MessageBoxRecord& box = TheJournal().messageBoxes[0];
  // The journal holds the answer that took effect, not the one the script offered.
  EXPECT_EQ(box.answer, c.expected);
  EXPECT_EQ(box.owner, owner);
  EXPECT_EQ(box.caption, u"Fax");
  EXPECT_EQ(box.type, c.type | MB_ICONWARNING);
  std::vector<std::string> expectedUnanswered;
  if (c.unanswered) expectedUnanswered.push_back("message box \"Fax\": Numret saknas");
  EXPECT_EQ(user.unansweredCalls, expectedUnanswered);
  DestroyWindow(owner);
}

// In YesNoGivenCancel the script says IDCANCEL, which a yes/no box does not offer, so MessageBox
// returns IDNO and the call is listed as unanswered. The fallback is IDCANCEL where the box has
// that button, and IDOK for a box with OK alone.
INSTANTIATE_TEST_SUITE_P(Types, MessageBoxAnswer,
                         ::testing::Values(BoxCase{"OkAnswered", MB_OK, IDOK, IDOK, false},
                                           BoxCase{"OkGivenCancel", MB_OK, IDCANCEL, IDOK, true},
                                           BoxCase{"OkCancelAnswered", MB_OKCANCEL, IDCANCEL, IDCANCEL, false},
                                           BoxCase{"OkCancelUnanswered", MB_OKCANCEL, std::nullopt, IDCANCEL, true},
                                           BoxCase{"YesNoAnswered", MB_YESNO, IDYES, IDYES, false},
                                           BoxCase{"YesNoGivenCancel", MB_YESNO, IDCANCEL, IDNO, true},
                                           BoxCase{"YesNoCancelAnswered", MB_YESNOCANCEL, IDNO, IDNO, false},
                                           BoxCase{"YesNoCancelGivenOk", MB_YESNOCANCEL, IDOK, IDCANCEL, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using NoUserDeathTest = UiTest;

TEST_F(NoUserDeathTest, FirstWaitForTheUserEndsTheRunNamingIt) {
  // Takes away the scripted user and then the settings, so that the box has nobody to ask.
  SetUserAgent(nullptr);
  for (const char* setting : {"PLOV_USER_SCRIPT", "PLOV_USER", "DISPLAY", "WAYLAND_DISPLAY"}) ClearSetting(setting);
  // The box runs in a child process, which must end with code 3. The pattern is matched against
  // its stderr: caption and text first, then PLOV_USER_SCRIPT on a later line.
  EXPECT_EXIT(
      MessageBox(NoWnd, u"Hej", u"Fax", MB_OK), ::testing::ExitedWithCode(3),
      "fel: ingen användare svarar på meddelanderutan \"Fax\": Hej: det finns ingen skärm .*\n.*PLOV_USER_SCRIPT");
}

}  // namespace
}  // namespace ui_test

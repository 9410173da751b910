// Which agent answers: the settings and the display decide, once a
// process, so each case runs in a process of its own.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QtTest/QTest>

#include <cstdlib>

#include "person.h"
#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/screen.h"
#include "plat/shell.h"
#include "plat/system.h"

namespace {

using namespace screen_test;

// Runs a message box under different settings, each time in a death test's child, and checks who
// answers it. The table's cases must end with status 3 and an error on stderr that matches the
// message pattern. The last test leaves the choice to the display and has a simulated person press
// a button. Settings are changed inside the child, so one case cannot affect another.
struct ChoiceCase {
  const char* name;
  const char* user;  // PLOV_USER, or null
  bool display;
  const char* message;  // what the run ends with
};

// Makes the test framework name the case in its output, where it would otherwise print the
// struct's bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class AgentChoice : public ::testing::TestWithParam<ChoiceCase> {
 protected:
  // In this style the child starts the test program afresh and runs up to the death test, so it
  // does not inherit a forked copy of a process that may have threads.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(AgentChoice, EndsTheRunSayingHowToGetAUser) {
  const ChoiceCase& c = GetParam();
  EXPECT_EXIT(
      {
        plat::SetUserAgent(nullptr);
        plat::ClearSetting("PLOV_USER_SCRIPT");
        if (c.user)
          plat::SetSetting("PLOV_USER", c.user);
        else
          plat::ClearSetting("PLOV_USER");
        if (!c.display) plat::ClearSetting("DISPLAY");
        plat::MessageBox(plat::NoWnd, u"Hej", u"Fax", plat::MB_OK);
      },
      ::testing::ExitedWithCode(3), c.message);
}

// The messages are regular expressions, hence the ".*" gaps. A true display leaves DISPLAY as the
// run has it and does not set one.
INSTANTIATE_TEST_SUITE_P(
    Settings, AgentChoice,
    ::testing::Values(
        ChoiceCase{"NobodyWithoutDisplayOrScript", nullptr, false,
                   "fel: ingen användare svarar på meddelanderutan \"Fax\": Hej: det finns ingen skärm .*\n"
                   "Kör i en skrivbordssession.*PLOV_USER_SCRIPT"},
        ChoiceCase{"NoneForcedDespiteTheDisplay", "none", true, "fel: ingen användare svarar på .*PLOV_USER=none"},
        ChoiceCase{"ScreenForcedWithoutDisplay", "screen", false, "fel: PLOV_USER=screen, men det finns ingen skärm"},
        ChoiceCase{"ScriptForcedWithoutScript", "script", true, "fel: PLOV_USER=script, men PLOV_USER_SCRIPT"},
        ChoiceCase{"UnknownValue", "mus", true, "fel: PLOV_USER=mus är okänt"}),
    [](const auto& info) { return std::string(info.param.name); });

// Status 0 needs both the IDCANCEL answer and a finished person, so a box answered by anything
// other than the click fails.
TEST(AgentChoiceScreen, WithADisplayThePersonAnswers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        plat::SetUserAgent(nullptr);
        for (const char* setting : {"PLOV_USER_SCRIPT", "PLOV_USER"}) plat::ClearSetting(setting);
        plat::ScreenUser();  // the toolkit's application, for the person's timer
        Person person;
        person.atMessageBox([](QMessageBox* box) {
          for (QAbstractButton* button : box->buttons())
            if (button->text() == "Avbryt") QTest::mouseClick(button, Qt::LeftButton);
        });
        int answer = plat::MessageBox(plat::NoWnd, u"Hej", u"Fax", plat::MB_OKCANCEL);
        std::exit(answer == plat::IDCANCEL && person.finished() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace

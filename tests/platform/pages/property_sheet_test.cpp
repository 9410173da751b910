// The kit's sheet and dispatcher: which handler each window and sheet event
// reaches, and what the sheet's buttons do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/addon_entry.h"
#include "plat/agent.h"
#include "plat/pages.h"
#include "plat/system.h"
#include "support/user_scope.h"

namespace {

using plat::pages::PageContext;
// Plays scripted user steps against a two-page property sheet and compares a text log of what the
// pages were told with the expected order. The page procedure hands each message to the kit's
// dispatcher with one table of handlers, and those append an event and the page's template id to a
// log that all tests of the program share. The fixture empties that log and fills the sheet. A
// test must queue its steps before ShowSheet, which runs them and returns the result the test
// checks.
std::vector<std::string> events;
bool refuseCancel = false;

std::string name(plat::Wnd page) { return std::to_string(plat::GetDialogTemplateId(page)); }
void log(plat::Wnd page, const std::string& what) { events.push_back(what + " " + name(page)); }

// Pairs of an id and a help context, ended by a pair of zeros. Id 203 gives 51, while an id
// without a pair, such as 999, is expected to give 50.
const plat::pages::HelpMapEntry map[] = {{102, 50}, {203, 51}, {0, 0}};

// The creation entry tells whether the working copy reached the page's context, so a lost copy
// shows up as a different log text.
constexpr plat::pages::PageHandlers recording{
    .created = [](plat::Wnd p, PageContext& c) { log(p, c.workingCopy ? "created" : "created-without-copy"); },
    .activated = [](plat::Wnd p, PageContext&) { log(p, "activated"); },
    .command =
        [](plat::Wnd p, PageContext&, int control, unsigned) {
          log(p, "command " + std::to_string(control));
          // This is what enables the Apply button: the first step finds it disabled before the
          // click on 203 and enabled after it.
          plat::pages::MarkChanged(p);
        },
    .apply =
        [](plat::Wnd p, PageContext&) {
          log(p, "apply");
          // Each page commits for itself, so OK on a sheet with two created pages raises the
          // commit counter to 2.
          plat::pages::CommitChanges(p);
        },
    .paint = [](plat::Wnd p, PageContext&) { log(p, "paint"); },
    .mayDeactivate =
        [](plat::Wnd p, PageContext&) {
          log(p, "deactivate?");
          return true;
        },
    .mayCancel =
        [](plat::Wnd p, PageContext&) {
          log(p, "cancel?");
          // False keeps the sheet open. A step sets the flag just before it clicks Cancel.
          return !refuseCancel;
        },
    .drawItem = nullptr,
    .measureItem = nullptr,
    .reset = [](plat::Wnd p, PageContext&) { log(p, "reset"); },
    .destroyed = [](plat::Wnd p, PageContext&) { log(p, "destroyed"); },
    .helpFile = [] { return u"HJALP.HLP"; },
    .helpMap = [](plat::Wnd) { return &map[0]; },
};

plat::LResult RecordingProc(plat::Wnd page, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  return plat::pages::DispatchPageMessage(page, msg, wParam, lParam, recording);
}

// The add-on's templates 102 and 109 serve as two plain pages.
class PropertySheet : public ::testing::Test {
 protected:
  PropertySheet() {
    events.clear();
    refuseCancel = false;
    // The pages' templates are looked up in the module that holds this function, found from its
    // address.
    const plat::Instance self = plat::ModuleOf(reinterpret_cast<const void*>(&RecordingProc));
    for (int id : {102, 109}) records.push_back({id, 3, 0, 0, -1, nullptr, 0, nullptr, {}});
    // The sheet points into the records, so all of them must be in place first. A later push_back
    // could move them and leave these pointers dangling.
    for (const auto& record : records) sheet.pages.push_back({self, &record, RecordingProc});
    sheet.caption = u"Egenskaper";
    sheet.workingCopy = &data;
    sheet.commit = [this] { ++commits; };
  }
  plat::StepUser user;
  // Built from the user above, so it must be declared after it; it is then also destroyed first.
  UserScope scope{user};
  std::vector<plat::pages::PageRecord> records;
  plat::pages::Sheet sheet;
  int data = 0;
  int commits = 0;
};

TEST_F(PropertySheet, RoutesEveryEventToItsHandler) {
  bool applyBefore = true, applyAfter = false;
  plat::Wnd first = plat::NoWnd;
  // Each onDialog step serves one turn of the same sheet: change a control and ask for help,
  // switch page, then press OK.
  user.onDialog(plat::pages::SheetTemplateId,
                [&](plat::Wnd s) {
                  first = plat::pages::CurrentPage(s);
                  applyBefore = plat::inspect::Enabled(s, plat::pages::ApplyButton);
                  plat::user::Click(first, 203);
                  applyAfter = plat::inspect::Enabled(s, plat::pages::ApplyButton);
                  plat::user::PressDialogKey(first, plat::VK_F1);
                })
      .onDialog(plat::pages::SheetTemplateId,
                [](plat::Wnd s) {
                  EXPECT_TRUE(plat::pages::SelectPage(s, 1));
                  // Pages count from 0, so with two pages index 2 is out of range and must be
                  // refused.
                  EXPECT_FALSE(plat::pages::SelectPage(s, 2));
                  plat::user::Click(s, plat::pages::HelpButton);
                })
      .onDialog(plat::pages::SheetTemplateId, [](plat::Wnd s) { plat::user::Click(s, plat::IDOK); });

  EXPECT_EQ(plat::pages::ShowSheet(plat::NoWnd, sheet), plat::IDOK);
  EXPECT_TRUE(user.failures().empty());
  EXPECT_FALSE(applyBefore);
  EXPECT_TRUE(applyAfter);
  // The second page is created only when it is selected, after the first has agreed to be left. OK
  // applies both pages, also 109 where nothing was changed, before either is destroyed.
  EXPECT_EQ(events, (std::vector<std::string>{"created 102", "activated 102", "paint 102", "command 203 102",
                                              "deactivate? 102", "created 109", "activated 109", "paint 109",
                                              "apply 102", "apply 109", "destroyed 102", "destroyed 109"}));
  EXPECT_EQ(commits, 2);
  ASSERT_EQ(plat::TheJournal().help.size(), 2u);
  EXPECT_EQ(plat::TheJournal().help[0].data, 51u);  // F1 on 203
  EXPECT_EQ(plat::TheJournal().help[1].data, 50u);  // Hjälp: the page's default
  EXPECT_EQ(plat::TheJournal().help[1].file, u"HJALP.HLP");
  // The window is gone by now, and its old handle must no longer lead to a context.
  EXPECT_EQ(plat::pages::ContextOf(first), nullptr);
}

TEST_F(PropertySheet, CancelAsksThePagesAndKeepsNothing) {
  user.onDialog(plat::pages::SheetTemplateId,
                [](plat::Wnd s) {
                  refuseCancel = true;
                  plat::user::Click(s, plat::IDCANCEL);
                  EXPECT_TRUE(plat::IsWindow(s));
                })
      .onDialog(plat::pages::SheetTemplateId, [](plat::Wnd s) {
        refuseCancel = false;
        plat::user::Click(s, plat::IDCANCEL);
      });
  EXPECT_EQ(plat::pages::ShowSheet(plat::NoWnd, sheet), plat::IDCANCEL);
  EXPECT_TRUE(user.failures().empty());
  // Two questions, one for each click, but a single reset, after the cancel that was accepted.
  // Page 109 was never selected, so it was never created and isn't asked.
  EXPECT_EQ(events, (std::vector<std::string>{"created 102", "activated 102", "paint 102", "cancel? 102", "cancel? 102",
                                              "reset 102", "destroyed 102"}));
  EXPECT_EQ(commits, 0);
}

// The result is -1, which differs from both button results the other tests expect, IDOK and
// IDCANCEL.
TEST(PageSheetWithoutPages, IsRefused) { EXPECT_EQ(plat::pages::ShowSheet(plat::NoWnd, plat::pages::Sheet{}), -1); }

TEST(HelpMap, GivesTheControlsContextOrThePageDefault) {
  EXPECT_EQ(plat::pages::HelpContextFor(map, 203), 51);
  EXPECT_EQ(plat::pages::HelpContextFor(map, 999), 50);
  EXPECT_EQ(plat::pages::HelpContextFor(nullptr, 203), 0);
}

}  // namespace

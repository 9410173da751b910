// Dialog objects: the message map routes commands, notifications and
// messages to members; a subclassed list box takes its Delete key first;
// the application object runs its start-up routine once with the command tail.
#include <gtest/gtest.h>

#include <vector>

#include "plat/agent.h"
#include "plat/app/controls.h"
#include "plat/app/dialog.h"
#include "plat/app/win_app.h"
#include "support/user_scope.h"

namespace {

using plat::Wnd;

enum : int { kChoiceDialog = 300, kWaitDialog = 301 };
enum : int { kTypeCombo = 1010, kList = 1011, kSearch = 1012, kAutomatic = 1013, kDelete = 1014, kHelp = 1015 };

// Deletes the selected items itself, from the highest index down.
class SelectedListBox : public plat::ListBox {
 protected:
  // The result tells whether the key was dealt with: false hands it on to the list box's own
  // handling, true ends it here.
  bool OnKeyDown(unsigned key) override {
    if (key != plat::VK_DELETE) return false;
    std::vector<int> selected = GetSelItems();
    // Deleting moves the later items up, so the order matters. With {0, 2, 3} selected, 3, 2 and 0
    // go in turn and Bertil is left; from the front, index 2 would already mean David after the
    // first deletion.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) DeleteString(*it);
    return true;
  }
};

class ChoiceDialog : public plat::Dialog {
 public:
  ChoiceDialog() : Dialog(kChoiceDialog) {}
  std::vector<std::u16string> events;
  int type = 0;
  // The list's texts at OK, copied because the controls are gone by the time DoModal returns.
  std::vector<std::u16string> kept;

 protected:
  bool OnInitDialog() override {
    types_.Attach(*this, kTypeCombo);
    // Subclassed rather than attached, so that the list's key messages pass through
    // SelectedListBox::OnKeyDown.
    list_.Subclass(*this, kList);
    for (const char16_t* name : {u"CSV", u"Kortnummer"}) {
      int index = types_.AddString(name);
      // CSV carries 4 and Kortnummer 6, so choosing index 1 in a test makes type 6.
      types_.SetItemData(index, index == 0 ? 4 : 6);
    }
    // A selection made by the program sends no notification, so events stays empty until the user
    // chooses.
    types_.SetCurSel(0);
    for (const char16_t* item : {u"Anna", u"Bertil", u"Cecilia", u"David"}) list_.AddString(item);
    return true;
  }
  void OnOK() override {
    // The items must be copied first, as the base OnOK ends the dialog.
    for (int i = 0; i < list_.GetCount(); ++i) kept.push_back(list_.GetText(i));
    Dialog::OnOK();
  }
  const plat::MessageMap& GetMessageMap() const override {
    // Static because a reference to it is returned; it is built once and shared by all
    // ChoiceDialog objects. Chaining to the base map keeps OK and Cancel working without entries
    // here.
    static const plat::MessageMap map(
        Dialog::GetMessageMap(),
        {plat::MapNotification(kTypeCombo, plat::CBN_SELCHANGE, &ChoiceDialog::OnTypeChange),
         plat::MapNotification(kSearch, plat::EN_CHANGE, &ChoiceDialog::OnSearch),
         plat::MapCommand(kDelete, &ChoiceDialog::OnDelete), plat::MapCommand(kHelp, &ChoiceDialog::OnHelp),
         plat::MapMessage(plat::WM_HELP, &ChoiceDialog::OnHelpKey)});
    return map;
  }

 private:
  void OnTypeChange() {
    type = static_cast<int>(types_.GetItemData(types_.GetCurSel()));
    events.push_back(u"type");
  }
  void OnSearch() {
    // Starting after -1 searches from the top, so each change of the text looks through the whole
    // list again. Without a match the selection and the events stay as they are.
    int found = list_.FindString(-1, GetDlgItemText(kSearch, 31));
    if (found < 0) return;
    // Index -1 stands for every item. In a multiple-selection list the previous hit would
    // otherwise stay selected beside the new one.
    list_.SetSel(-1, false);
    list_.SetSel(found);
    list_.SetTopIndex(found);
    events.push_back(u"search " + list_.GetText(found));
  }
  // The button sends the list the same Delete its key would.
  void OnDelete() { list_.SendMessage(plat::WM_KEYDOWN, plat::VK_DELETE); }
  void OnHelp() { WinHelp(15510); }
  plat::LResult OnHelpKey(plat::WParam, plat::LParam) {
    events.push_back(u"F1");
    return 1;
  }

  plat::ComboBox types_;
  SelectedListBox list_;
};

class DialogTest : public ::testing::Test {
 protected:
  plat::StepUser user;
  // Declared after user, which it refers to, and so destroyed before it.
  UserScope scope{user};
};

TEST_F(DialogTest, MessageMapRoutesCommandsNotificationsAndMessages) {
  ChoiceDialog dialog;
  user.onDialog(kChoiceDialog, [](Wnd d) { plat::user::Select(d, kTypeCombo, {1}); })
      .onDialog(kChoiceDialog, [](Wnd d) { plat::user::Type(d, kSearch, u"ce"); })
      .onDialog(kChoiceDialog, [](Wnd d) { plat::user::PressDialogKey(d, plat::VK_F1); })
      .onDialog(kChoiceDialog, [](Wnd d) { plat::user::Click(d, plat::IDOK); });
  EXPECT_EQ(dialog.DoModal(), plat::IDOK);
  // The streamed part is evaluated only when the check fails, and then the list has a front.
  EXPECT_TRUE(user.failures().empty()) << user.failures().front();
  EXPECT_EQ(dialog.type, 6);
  // "c" finds Cecilia first, "ce" keeps it; the base map's OK ends the dialog.
  EXPECT_EQ(dialog.events, (std::vector<std::u16string>{u"type", u"search Cecilia", u"search Cecilia", u"F1"}));
  EXPECT_EQ(dialog.GetSafeHwnd(), plat::NoWnd);
}

TEST_F(DialogTest, CancelAndTheCloseBoxEndWithCancel) {
  // The plus sign turns each lambda into a plain function pointer. Two lambdas have different
  // types, and the braced list needs a single one.
  for (auto action : {+[](Wnd d) { plat::user::Click(d, plat::IDCANCEL); }, +[](Wnd d) { plat::user::Close(d); }}) {
    ChoiceDialog dialog;
    user.onDialog(kChoiceDialog, action);
    EXPECT_EQ(dialog.DoModal(), plat::IDCANCEL);
  }
  EXPECT_TRUE(user.failures().empty());
}

TEST_F(DialogTest, MissingTemplateGivesMinusOne) {
  plat::Dialog dialog(999);
  EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(DialogTest, SubclassedListBoxDeletesTheSelectionOnDeleteKeyAndButton) {
  ChoiceDialog dialog;
  user.onDialog(kChoiceDialog,
                [](Wnd d) {
                  // Anna, Cecilia and David are selected, which leaves Bertil as the only item
                  // after the key.
                  plat::user::Select(d, kList, {0, 2, 3});
                  plat::user::PressKey(d, kList, plat::VK_DELETE);
                  // Other keys keep the list box's own handling: Down moves the caret.
                  plat::user::PressKey(d, kList, plat::VK_DOWN);
                })
      .onDialog(kChoiceDialog, [](Wnd d) {
        EXPECT_EQ(plat::inspect::Items(d, kList), std::vector<std::u16string>{u"Bertil"});
        plat::user::Click(d, plat::IDOK);
      });
  ASSERT_EQ(dialog.DoModal(), plat::IDOK);
  EXPECT_TRUE(user.failures().empty()) << user.failures().front();
  EXPECT_EQ(dialog.kept, std::vector<std::u16string>{u"Bertil"});

  ChoiceDialog again;
  // A new dialog fills its list afresh, so all four names are back. The Delete button reaches the
  // same OnKeyDown by way of OnDelete: without 1 and 2, Anna and David remain.
  user.onDialog(kChoiceDialog, [](Wnd d) {
    plat::user::Select(d, kList, {1, 2});
    plat::user::Click(d, kDelete);
    plat::user::Click(d, plat::IDOK);
  });
  ASSERT_EQ(again.DoModal(), plat::IDOK);
  EXPECT_EQ(again.kept, (std::vector<std::u16string>{u"Anna", u"David"}));
}

TEST_F(DialogTest, HelpUsesTheApplicationsHelpFile) {
  struct HelpApp : plat::WinApp {
    bool InitInstance() override {
      // Has to come before the dialog runs, since the help call made from inside it is recorded
      // with this file.
      SetHelpFile(u"/opt/plov/PLOVHELP.HLP");
      ChoiceDialog dialog;
      dialog.DoModal();
      return false;
    }
  } app;
  // Queued before RunApp, because the dialog opens and closes within InitInstance.
  user.onDialog(kChoiceDialog, [](Wnd d) {
    plat::user::Click(d, kHelp);
    plat::user::Click(d, plat::IDCANCEL);
  });
  char program[] = "plovimp";
  char* argv[] = {program};
  EXPECT_EQ(plat::RunApp(app, 1, argv), 0);
  ASSERT_EQ(plat::TheJournal().help.size(), 1u);
  const plat::HelpRecord& help = plat::TheJournal().help[0];
  EXPECT_EQ(help.file, u"/opt/plov/PLOVHELP.HLP");
  EXPECT_EQ(help.command, plat::HELP_CONTEXT);
  EXPECT_EQ(help.data, 15510u);
  // The application is current only during RunApp; the next test checks that it is set inside
  // InitInstance.
  EXPECT_EQ(plat::CurrentApp(), nullptr);
}

TEST_F(DialogTest, RunAppJoinsTheArgumentsIntoTheCommandTail) {
  struct TailApp : plat::WinApp {
    int runs = 0;
    bool InitInstance() override {
      ++runs;
      EXPECT_EQ(plat::CurrentApp(), this);
      return false;
    }
  };
  struct Case {
    std::vector<std::string> args;
    std::u16string tail;
  };
  // The program's name is left out of the tail, and the other arguments are joined with single
  // spaces. "Åsa" shows that they are converted to UTF-16 as text and not byte by byte.
  for (const Case& c :
       {Case{{"plovimp"}, u""}, Case{{"plovimp", "/tmp/ut.dat"}, u"/tmp/ut.dat"},
        Case{{"plovimp", "/tmp/ut.dat", "mer", "ord"}, u"/tmp/ut.dat mer ord"}, Case{{"plovimp", "Åsa"}, u"Åsa"}}) {
    // A copy, because argv needs writable characters and the case is const. The pointers are taken
    // once the copy is complete, and it must not change while they are in use.
    std::vector<std::string> storage = c.args;
    std::vector<char*> argv;
    for (std::string& a : storage) argv.push_back(a.data());
    TailApp app;
    EXPECT_EQ(plat::RunApp(app, static_cast<int>(argv.size()), argv.data()), 0);
    EXPECT_EQ(app.CommandTail(), c.tail);
    EXPECT_EQ(app.runs, 1);
  }
}

TEST_F(DialogTest, ModelessWaitWindowIsShownUntilDestroyed) {
  plat::Dialog wait(kWaitDialog);
  ASSERT_TRUE(wait.Create());
  // Kept aside because the object forgets its handle in DestroyWindow, and the check that the
  // window is gone needs the old value.
  Wnd wnd = wait.GetSafeHwnd();
  EXPECT_TRUE(plat::IsWindowVisible(wnd));
  EXPECT_EQ(plat::inspect::Caption(wnd), u"Vänta");
  EXPECT_TRUE(wait.DestroyWindow());
  EXPECT_FALSE(plat::IsWindow(wnd));
  EXPECT_EQ(wait.GetSafeHwnd(), plat::NoWnd);
}

}  // namespace

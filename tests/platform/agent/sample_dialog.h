// A small recipient dialog, built from a hand-made template, whose procedure
// records every notification so that tests see what the user's actions caused.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/resources.h"
#include "plat/shell.h"
#include "plat/system.h"

namespace recipient {

// The scripts and the expected failure texts in the agent tests spell these numbers out as
// literals, so a renumbering here has to be carried into them.
enum : int {
  kDialog = 101,
  kName = 1001,
  kUrgent = 1003,
  kPeople = 1004,
  kQuality = 1005,
  kLocked = 1006,  // disabled
  kHidden = 1007   // not visible
};

// kHidden's entry below writes its style out in full, because WS_VISIBLE is the one bit it must
// lack.
constexpr std::uint32_t kShown = plat::WS_VISIBLE | plat::WS_CHILD | plat::WS_TABSTOP;

inline const plat::ControlTemplate kControls[] = {
    {plat::ControlKind::Edit, kName, u"", kShown | plat::ES_AUTOHSCROLL, 10, 10, 100, 12},
    {plat::ControlKind::CheckBox, kUrgent, u"Brådskande", kShown | plat::BS_AUTOCHECKBOX, 10, 26, 100, 10},
    {plat::ControlKind::ListBox, kPeople, u"", kShown | plat::LBS_NOTIFY, 10, 40, 100, 40},
    {plat::ControlKind::ComboBox, kQuality, u"", kShown | plat::CBS_DROPDOWNLIST, 10, 84, 100, 40},
    {plat::ControlKind::PushButton, kLocked, u"Låst", kShown | plat::WS_DISABLED, 120, 40, 50, 14},
    {plat::ControlKind::Edit, kHidden, u"", plat::WS_CHILD | plat::WS_TABSTOP, 120, 60, 50, 12},
    {plat::ControlKind::PushButton, plat::IDOK, u"OK", kShown | plat::BS_DEFPUSHBUTTON, 120, 10, 50, 14},
    {plat::ControlKind::PushButton, plat::IDCANCEL, u"Avbryt", kShown, 120, 26, 50, 14},
};
inline const plat::DialogTemplate kDialogs[] = {
    {kDialog, u"Mottagare", u"MS Shell Dlg", 8,
     plat::WS_POPUP | plat::WS_CAPTION | plat::WS_SYSMENU | plat::DS_MODALFRAME | plat::WS_VISIBLE, 0, 0, 180, 110,
     kControls, std::size(kControls)},
};
inline const plat::ResourceTable kResources = {kDialogs, std::size(kDialogs), nullptr, 0, nullptr, 0};

// The module handle is made from the address of kResources. An inline variable has one address in
// the whole program, so registering and running the dialog agree on the module.
inline plat::Instance Module() { return plat::ModuleOf(&kResources); }

// What the dialog procedure saw.
struct Log {
  std::vector<std::pair<int, unsigned>> commands;  // (control, notification)
  std::vector<int> answers;                        // to "Spara mottagaren?"
  std::u16string savedName;
  bool savedUrgent = false;
  std::vector<int> savedPeople, savedQuality;

  // Counts exact pairs, so other notifications of the same control are left out: after "Åsa" is
  // typed, count(kName, EN_CHANGE) is 3.
  int count(int id, unsigned code) const {
    int n = 0;
    for (const auto& command : commands) n += command == std::pair(id, code);
    return n;
  }
};

// OK asks whether to save: yes saves (and confirms), no and cancel keep the
// dialog open. Cancel ends it.
inline plat::LResult Procedure(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  using namespace plat;
  if (msg == WM_INITDIALOG) {
    // The Log pointer given to RunDialog arrives only with this message, so it is kept as a window
    // property for the WM_COMMAND messages that follow. The Log must outlive the dialog.
    SetProp(dialog, u"log", reinterpret_cast<void*>(lParam));
    for (const char16_t* name : {u"Anna", u"Bertil", u"Cecilia"})
      SendDlgItemMessage(dialog, kPeople, LB_ADDSTRING, 0, reinterpret_cast<LParam>(name));
    for (const char16_t* quality : {u"Fin", u"Normal"})
      SendDlgItemMessage(dialog, kQuality, CB_ADDSTRING, 0, reinterpret_cast<LParam>(quality));
    return 1;
  }
  if (msg != WM_COMMAND) return 0;
  auto* log = static_cast<Log*>(GetProp(dialog, u"log"));
  int id = LoWord(wParam);
  // Recorded before the command is acted on, so the click that ends the dialog is in the log too.
  log->commands.emplace_back(id, HiWord(wParam));
  if (id == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
  } else if (id == IDOK) {
    int answer = MessageBox(dialog, u"Spara mottagaren?", u"Fax", MB_YESNOCANCEL | MB_ICONQUESTION);
    // Stored before the answer is judged, so a refusal shows as well: no at the first OK and yes
    // at the second leave {IDNO, IDYES}.
    log->answers.push_back(answer);
    if (answer != IDYES) return 1;
    // The controls are read while the dialog still exists, before EndDialog.
    log->savedName = inspect::Text(dialog, kName);
    log->savedUrgent = inspect::Checked(dialog, kUrgent);
    log->savedPeople = inspect::Selection(dialog, kPeople);
    log->savedQuality = inspect::Selection(dialog, kQuality);
    // This box needs an answer of its own, which is why a saving test queues a final OK. That
    // answer does not go into the log.
    MessageBox(dialog, u"Mottagaren är sparad.", u"Fax", MB_OK);
    EndDialog(dialog, IDOK);
  }
  return 1;
}

inline plat::LResult RunDialog(Log& log) {
  return plat::DialogBoxParam(Module(), kDialog, plat::NoWnd, Procedure, reinterpret_cast<plat::LParam>(&log));
}

// Registers the dialog and starts each test with an empty journal and no agent.
class DialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { plat::RegisterResources(Module(), &kResources); }
  static void TearDownTestSuite() { plat::UnregisterResources(Module(), &kResources); }
  void SetUp() override { plat::TheJournal().clear(); }
  // The agents are locals of the test bodies and are gone by now, so the pointer must not stay
  // behind for the next test.
  void TearDown() override { plat::SetUserAgent(nullptr); }
};

}  // namespace recipient

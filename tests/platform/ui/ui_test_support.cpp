/*
 * Runs dialogs for tests without a person at the screen. The fixture registers the templates and
 * installs its TestUser as user agent, which then works through the queues the test has filled,
 * front first. A dialog run with ScriptedProc gets its Behaviour through the init parameter, logs
 * its messages there and passes them to the test's lambda. TearDown takes agent and templates away
 * again, after pending messages are handled.
 */
#include "ui_test_support.h"

#include "plat/controls.h"
#include "plat/system.h"

namespace ui_test {
namespace {

using plat::ControlKind;
constexpr std::uint32_t kShown = plat::WS_CHILD | plat::WS_VISIBLE;

const plat::ControlTemplate kControls[] = {
    {ControlKind::Label, kNoteLabel, u"Nummer:", kShown, 4, 4, 40, 8},
    {ControlKind::Edit, kNumberEdit, u"", kShown | plat::WS_TABSTOP, 48, 4, 80, 12},
    {ControlKind::Edit, kHiddenEdit, u"", plat::WS_CHILD | plat::WS_TABSTOP, 48, 20, 80, 12},
    {ControlKind::PushButton, kSendButton, u"Skicka", kShown | plat::WS_TABSTOP | plat::BS_DEFPUSHBUTTON, 10, 40, 50,
     14},
    {ControlKind::PushButton, kDisabledButton, u"Visa", kShown | plat::WS_TABSTOP | plat::WS_DISABLED, 70, 40, 50, 14},
    {ControlKind::PushButton, plat::IDCANCEL, u"Avbryt", kShown | plat::WS_TABSTOP, 130, 40, 50, 14},
};

constexpr std::uint32_t kDialogStyle = plat::WS_POPUP | plat::WS_CAPTION | plat::DS_MODALFRAME;

const plat::DialogTemplate kDialogs[] = {
    {kOwnerDialog, u"Faxhuvud", u"MS Shell Dlg", 8, kDialogStyle | plat::WS_VISIBLE, 0, 0, 300, 200, nullptr, 0},
    {kPlainDialog, u"Sändning", u"MS Shell Dlg", 8, kDialogStyle | plat::WS_SYSMENU, 20, 10, 186, 95, nullptr, 0},
    {kNoCloseBoxDialog, u"Vänta", u"MS Shell Dlg", 8, kDialogStyle, 0, 0, 100, 40, nullptr, 0},
    {kControlsDialog, u"Mottagare", u"MS Shell Dlg", 8, kDialogStyle | plat::WS_SYSMENU, 0, 0, 200, 60, kControls,
     std::size(kControls)},
    {kLargeFontDialog, u"Stor", u"MS Shell Dlg", 10, kDialogStyle, 0, 0, 100, 40, nullptr, 0},
};

const plat::ResourceTable kTable = {kDialogs, std::size(kDialogs), nullptr, 0, nullptr, 0};

}  // namespace

plat::Instance TestInstance() { return plat::ModuleOf(&kTable); }

bool TestUser::act(plat::Wnd dialog) {
  ++actCalls;
  if (actions.empty()) return keepsActing;
  // The action leaves the queue before it runs, so one that opens a further dialog and re-enters
  // act gets the next action, not itself again.
  auto action = std::move(actions.front());
  actions.pop_front();
  action(dialog);
  return true;
}

std::optional<int> TestUser::answer(const plat::MessageBoxRecord& box) {
  // The hook runs before the queue is looked at, so it can still push the answer for this very
  // box.
  if (onMessageBox) onMessageBox(box);
  if (answers.empty()) return std::nullopt;
  std::optional<int> button = answers.front();
  answers.pop_front();
  return button;
}

TestUser::FileAnswer TestUser::chooseFile(const plat::FileDialogRequest&) {
  if (files.empty()) return {};
  FileAnswer choice = files.front();
  files.pop_front();
  return choice;
}

plat::LResult ScriptedProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam) {
  // The pointer is kept, not a copy, so the Behaviour must outlive the dialog. Messages that come
  // before WM_INITDIALOG find no property, get 0 and are missing from seen.
  if (msg == plat::WM_INITDIALOG) plat::SetProp(dialog, u"behaviour", reinterpret_cast<void*>(lParam));
  auto* behaviour = static_cast<Behaviour*>(plat::GetProp(dialog, u"behaviour"));
  if (!behaviour) return 0;
  behaviour->seen.push_back(msg);
  return behaviour->on ? behaviour->on(dialog, msg, wParam, lParam) : 0;
}

void UiTest::SetUp() {
  plat::RegisterResources(TestInstance(), &kTable);
  plat::SetUserAgent(&user);
  plat::TheJournal().clear();
}

void UiTest::TearDown() {
  // Messages still queued are handled while the agent and the templates are in place.
  plat::PumpMessages();
  plat::SetUserAgent(nullptr);
  plat::UnregisterResources(TestInstance(), &kTable);
}

}  // namespace ui_test

// Dialog objects: the dialog procedure finds the object through a window
// property set at WM_INITDIALOG and routes messages through its map.
#include "plat/app/dialog.h"

#include "plat/app/win_app.h"
#include "plat/controls.h"
#include "plat/system.h"

namespace plat {
namespace {

// Ties a Dialog object to its window both ways: wnd_ leads to the window, and this property leads
// back to the object. DoModal and Create pass the object as the creation parameter, Procedure
// stores both links at WM_INITDIALOG, and later messages go through Dispatch to the map or to
// DefaultMessage. The links are cut at WM_DESTROY or in DestroyWindow, whichever comes first.
// Methods that forward wnd_ need the window to exist.
constexpr std::u16string_view ObjectProperty = u"plat.Dialog";

// Asked at each DoModal or Create, not in the constructor, so the application current at that
// moment supplies the resources when no instance was given.
Instance ResourcesOf(Instance given) {
  if (given) return given;
  if (WinApp* app = CurrentApp()) return app->ResourceInstance();
  return ProgramInstance();
}

}  // namespace

Dialog::Dialog(int templateId, Wnd parent, Instance instance)
    : templateId_(templateId), parent_(parent), instance_(instance) {}

Dialog::~Dialog() { DestroyWindow(); }

LResult Dialog::DoModal() {
  LResult result =
      DialogBoxParam(ResourcesOf(instance_), templateId_, parent_, &Procedure, reinterpret_cast<LParam>(this));
  wnd_ = NoWnd;
  return result;
}

bool Dialog::Create(Wnd parent) {
  // One object serves one window at a time; a second Create fails and leaves parent_ as it was.
  if (wnd_ != NoWnd) return false;
  parent_ = parent;
  // Procedure sets wnd_ during this call, so OnInitDialog can already use the controls.
  Wnd dialog =
      CreateDialogParam(ResourcesOf(instance_), templateId_, parent_, &Procedure, reinterpret_cast<LParam>(this));
  if (dialog == NoWnd) return false;
  ShowWindow(dialog, SW_SHOW);
  return true;
}

bool Dialog::DestroyWindow() {
  if (wnd_ == NoWnd) return false;
  Wnd dialog = wnd_;
  wnd_ = NoWnd;
  // Removed before the window goes, so that its last messages find no object. The destructor
  // relies on this, as the derived part is already gone by then.
  RemoveProp(dialog, ObjectProperty);
  return plat::DestroyWindow(dialog);
}

void Dialog::EndDialog(LResult result) { plat::EndDialog(wnd_, result); }

Wnd Dialog::GetDlgItem(int id) const { return plat::GetDlgItem(wnd_, id); }

void Dialog::SetWindowText(std::u16string_view text) { plat::SetWindowText(wnd_, text); }

std::u16string Dialog::GetWindowText() const { return plat::GetWindowText(wnd_); }

void Dialog::SetDlgItemText(int id, std::u16string_view text) { plat::SetDlgItemText(wnd_, id, text); }

std::u16string Dialog::GetDlgItemText(int id, int maxChars) const { return plat::GetDlgItemText(wnd_, id, maxChars); }

void Dialog::CheckDlgButton(int id, bool checked) {
  plat::CheckDlgButton(wnd_, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool Dialog::IsDlgButtonChecked(int id) const { return plat::IsDlgButtonChecked(wnd_, id) == BST_CHECKED; }

void Dialog::SetForegroundWindow() { plat::SetForegroundWindow(wnd_); }

int Dialog::MessageBox(std::u16string_view text, std::u16string_view caption, unsigned type) {
  return plat::MessageBox(wnd_, text, caption, type);
}

bool Dialog::WinHelp(std::uintptr_t data, unsigned command) {
  WinApp* app = CurrentApp();
  return plat::WinHelp(wnd_, app ? app->HelpFile() : std::u16string(), command, data);
}

bool Dialog::OnInitDialog() { return true; }

void Dialog::OnOK() { EndDialog(IDOK); }

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

const MessageMap& Dialog::GetMessageMap() const {
  static const MessageMap map({MapCommand(IDOK, &Dialog::OnOK), MapCommand(IDCANCEL, &Dialog::OnCancel)});
  return map;
}

LResult Dialog::DefaultMessage(unsigned, WParam, LParam) { return 0; }

LResult Dialog::Procedure(Wnd dialog, unsigned msg, WParam wParam, LParam lParam) {
  Dialog* self = nullptr;
  if (msg == WM_INITDIALOG) {
    self = reinterpret_cast<Dialog*>(lParam);
    self->wnd_ = dialog;
    SetProp(dialog, ObjectProperty, self);
  } else {
    self = static_cast<Dialog*>(GetProp(dialog, ObjectProperty));
  }
  // Messages that come before WM_INITDIALOG, or after the property is removed, have no object and
  // are answered with 0.
  if (!self) return 0;
  if (msg == WM_DESTROY) {
    RemoveProp(dialog, ObjectProperty);
    // The handler still sees a valid wnd_, which is cleared afterwards; the object must therefore
    // outlive its own WM_DESTROY handler.
    LResult answer = self->Dispatch(msg, wParam, lParam);
    self->wnd_ = NoWnd;
    return answer;
  }
  return self->Dispatch(msg, wParam, lParam);
}

LResult Dialog::Dispatch(unsigned msg, WParam wParam, LParam lParam) {
  // WM_INITDIALOG goes to OnInitDialog and is never looked up in the map.
  if (msg == WM_INITDIALOG) return OnInitDialog() ? 1 : 0;
  if (const MessageEntry* entry = GetMessageMap().Find(msg, wParam)) return entry->handler(*this, wParam, lParam);
  return DefaultMessage(msg, wParam, lParam);
}

}  // namespace plat

// Dialogs as objects: built from a template of the program's resources, run
// modally (DoModal) or modeless (Create), with their messages routed through
// the class's message map.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "plat/export.h"
#include "plat/app/message_map.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/types.h"

namespace plat {

class PLAT_API Dialog {
 public:
  // The template comes from `instance`; null means the current application's
  // resource instance, or the program's own without an application.
  explicit Dialog(int templateId, Wnd parent = NoWnd, Instance instance = nullptr);
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Runs the dialog modally: the result given to EndDialog (IDOK, IDCANCEL
  // or the dialog's own), -1 when the dialog cannot be built.
  LResult DoModal();
  // Modeless: builds and shows the dialog; false when it cannot be built.
  bool Create(Wnd parent = NoWnd);
  // Destroys a modeless dialog (also done by the destructor).
  bool DestroyWindow();

  // The dialog's window while it exists, else NoWnd.
  Wnd GetSafeHwnd() const { return wnd_; }
  int TemplateId() const { return templateId_; }
  Wnd Parent() const { return parent_; }

  void EndDialog(LResult result);
  Wnd GetDlgItem(int id) const;

  // Conveniences on the dialog's window and its controls.
  void SetWindowText(std::u16string_view text);
  std::u16string GetWindowText() const;
  void SetDlgItemText(int id, std::u16string_view text);
  std::u16string GetDlgItemText(int id, int maxChars = 1024) const;
  void CheckDlgButton(int id, bool checked);
  bool IsDlgButtonChecked(int id) const;
  void SetForegroundWindow();
  // A message box owned by the dialog; the button chosen.
  int MessageBox(std::u16string_view text, std::u16string_view caption, unsigned type);
  // Help of the current application's help file, owned by the dialog.
  bool WinHelp(std::uintptr_t data, unsigned command = HELP_CONTEXT);

 protected:
  // WM_INITDIALOG; true lets the dialog manager set the focus.
  virtual bool OnInitDialog();
  // The OK and Cancel commands (also Return and Escape); they end the dialog.
  virtual void OnOK();
  virtual void OnCancel();
  // The class's message map; a derived class names this one as its base.
  virtual const MessageMap& GetMessageMap() const;
  // Messages the map does not route; 0 (not handled) by default.
  virtual LResult DefaultMessage(unsigned msg, WParam wParam, LParam lParam);

 private:
  static LResult Procedure(Wnd dialog, unsigned msg, WParam wParam, LParam lParam);
  LResult Dispatch(unsigned msg, WParam wParam, LParam lParam);

  int templateId_;
  Wnd parent_;
  Instance instance_;
  Wnd wnd_ = NoWnd;
};

}  // namespace plat

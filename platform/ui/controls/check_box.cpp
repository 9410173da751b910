// Check boxes: the check state; a click toggles an automatic check box and
// tells the dialog. Also the dialog functions that set and read the state of
// any button.
#include "control_classes.h"
#include "plat/controls.h"

namespace plat {
namespace detail {
namespace {

class CheckBoxClass : public WindowClass {
 public:
  explicit CheckBoxClass(std::uint32_t style)
      : automatic_((style & ButtonTypeMask) == BS_AUTOCHECKBOX) {}

  LResult handle(Window& self, unsigned msg, WParam wParam, LParam lParam) override {
    switch (msg) {
      case BM_SETCHECK: checked_ = wParam == BST_CHECKED; return 0;
      case BM_GETCHECK: return checked_ ? BST_CHECKED : BST_UNCHECKED;
      case BM_CLICK:
        if (!self.enabled || !self.visible) return 0;
        if (automatic_) checked_ = !checked_;
        NotifyParent(self, BN_CLICKED);
        return 0;
      default: return DefaultHandling(self, msg, wParam, lParam);
    }
  }

 private:
  const bool automatic_;
  bool checked_ = false;
};

}  // namespace

std::unique_ptr<WindowClass> CreateCheckBoxClass(std::uint32_t style) {
  return std::make_unique<CheckBoxClass>(style);
}

}  // namespace detail

bool CheckDlgButton(Wnd dialog, int id, unsigned state) {
  const Wnd button = GetDlgItem(dialog, id);
  if (button == NoWnd) return false;
  SendMessage(button, BM_SETCHECK, state, 0);
  return true;
}

unsigned IsDlgButtonChecked(Wnd dialog, int id) {
  return static_cast<unsigned>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

}  // namespace plat

// Check boxes and radio buttons: one class for the buttons that keep a check
// state, whose style says what a click does. An automatic check box toggles,
// an automatic radio button checks itself and clears the other radio buttons
// of its group, the others only tell the dialog. Also the dialog functions
// that set and read the state of any button.
#include "control_classes.h"
#include "plat/controls.h"

namespace plat {
namespace detail {
namespace {

bool IsRadio(Wnd wnd) {
  const Window* window = Find(wnd);
  return window && window->kind == ControlKind::RadioButton;
}

bool StartsGroup(Wnd wnd) {
  const Window* window = Find(wnd);
  return window && (window->style & WS_GROUP) != 0;
}

// The group is the run of adjacent radio buttons around the button, bounded
// by the buttons that have WS_GROUP: the nearest at or before it starts the
// group, the next after it starts the following one.
void ClearOthersOfGroup(const Window& button) {
  const Window* dialog = Find(button.parent);
  if (!dialog) return;
  const std::vector<Wnd> children = dialog->children;
  std::size_t self = 0;
  while (self < children.size() && children[self] != button.handle) ++self;
  if (self == children.size()) return;
  std::size_t first = self;
  while (!StartsGroup(children[first]) && first > 0 && IsRadio(children[first - 1])) --first;
  std::size_t last = self;
  while (last + 1 < children.size() && IsRadio(children[last + 1]) && !StartsGroup(children[last + 1])) ++last;
  for (std::size_t i = first; i <= last; ++i)
    if (i != self) SendMessage(children[i], BM_SETCHECK, BST_UNCHECKED, 0);
}

class CheckButtonClass : public WindowClass {
 public:
  explicit CheckButtonClass(std::uint32_t style) : type_(style & ButtonTypeMask) {}

  LResult handle(Window& self, unsigned msg, WParam wParam, LParam lParam) override {
    switch (msg) {
      case BM_SETCHECK: checked_ = wParam == BST_CHECKED; return 0;
      case BM_GETCHECK: return checked_ ? BST_CHECKED : BST_UNCHECKED;
      case BM_CLICK:
        if (!self.enabled || !self.visible) return 0;
        if (type_ == BS_AUTOCHECKBOX) {
          checked_ = !checked_;
        } else if (type_ == BS_AUTORADIOBUTTON) {
          ClearOthersOfGroup(self);
          checked_ = true;
        }
        NotifyParent(self, BN_CLICKED);
        return 0;
      default: return DefaultHandling(self, msg, wParam, lParam);
    }
  }

 private:
  const std::uint32_t type_;  // BS_CHECKBOX, BS_AUTOCHECKBOX, BS_RADIOBUTTON, BS_AUTORADIOBUTTON
  bool checked_ = false;
};

}  // namespace

std::unique_ptr<WindowClass> CreateCheckButtonClass(std::uint32_t style) {
  return std::make_unique<CheckButtonClass>(style);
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

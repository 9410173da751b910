// Radio buttons: the check state; a click on an automatic radio button checks
// it and clears the other radio buttons of its group.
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
  while (last + 1 < children.size() && IsRadio(children[last + 1]) &&
         !StartsGroup(children[last + 1]))
    ++last;
  for (std::size_t i = first; i <= last; ++i)
    if (i != self) SendMessage(children[i], BM_SETCHECK, BST_UNCHECKED, 0);
}

class RadioButtonClass : public WindowClass {
 public:
  explicit RadioButtonClass(std::uint32_t style)
      : automatic_((style & ButtonTypeMask) == BS_AUTORADIOBUTTON) {}

  LResult handle(Window& self, unsigned msg, WParam wParam, LParam lParam) override {
    switch (msg) {
      case BM_SETCHECK: checked_ = wParam == BST_CHECKED; return 0;
      case BM_GETCHECK: return checked_ ? BST_CHECKED : BST_UNCHECKED;
      case BM_CLICK:
        if (!self.enabled || !self.visible) return 0;
        if (automatic_) {
          ClearOthersOfGroup(self);
          checked_ = true;
        }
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

std::unique_ptr<WindowClass> CreateRadioButtonClass(std::uint32_t style) {
  return std::make_unique<RadioButtonClass>(style);
}

}  // namespace detail

}  // namespace plat

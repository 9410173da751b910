// Push buttons: a click tells the dialog. The default button is only a style
// the dialog manager looks at.
#include "control_classes.h"
#include "plat/controls.h"

namespace plat::detail {
namespace {

class PushButtonClass : public WindowClass {
 public:
  LResult handle(Window& self, unsigned msg, WParam wParam, LParam lParam) override {
    if (msg != BM_CLICK) return DefaultHandling(self, msg, wParam, lParam);
    if (self.enabled && self.visible) NotifyParent(self, BN_CLICKED);
    return 0;
  }
};

}  // namespace

std::unique_ptr<WindowClass> CreatePushButtonClass() { return std::make_unique<PushButtonClass>(); }

}  // namespace plat::detail

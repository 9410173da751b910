// Static text, group boxes and pictures: only their text, which the default
// handling keeps.
#include "control_classes.h"

namespace plat::detail {
namespace {

class LabelClass : public WindowClass {
 public:
  LResult handle(Window& self, unsigned msg, WParam wParam, LParam lParam) override {
    return DefaultHandling(self, msg, wParam, lParam);
  }
};

}  // namespace

std::unique_ptr<WindowClass> CreateLabelClass() { return std::make_unique<LabelClass>(); }

}  // namespace plat::detail

// The button wrapper: push buttons, check boxes and radio buttons.
#include "plat/app/controls.h"

namespace plat {

unsigned Button::GetCheck() const { return static_cast<unsigned>(SendMessage(BM_GETCHECK)); }

void Button::SetCheck(unsigned state) { SendMessage(BM_SETCHECK, state); }

void Button::Click() { SendMessage(BM_CLICK); }

}  // namespace plat

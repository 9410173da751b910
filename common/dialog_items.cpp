/*
 * Looks the control up first, so an id the dialog lacks is passed over.
 */
#include "dialog_items.h"

#include "plat/window.h"

void EnableDlgItem(plat::Wnd dialog, int controlId, bool enable) {
  if (plat::Wnd control = plat::GetDlgItem(dialog, controlId)) plat::EnableWindow(control, enable);
}

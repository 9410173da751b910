// The list of chosen records in both selection dialogs: the Delete key
// removes every selected item.
#pragma once
#include "plat/app/controls.h"

class CSelectedListBox : public plat::ListBox {
 public:
  // Removes the selected items, from the highest index down.
  void DeleteSelected();

 protected:
  bool OnKeyDown(unsigned virtualKey) override;
};

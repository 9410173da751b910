#pragma once
#include "plat/types.h"

// The add-on's help file: the module's own file name with its last path
// component replaced by string 700.
const char16_t* HelpFilePath();

// The help a dialog opens from its Hjälp button: shown at the dialog's
// context, and closed when the dialog ends if it was opened.
class DialogHelp {
 public:
  // Forgets an earlier dialog's help; called as the dialog opens.
  void reset() { opened_ = nullptr; }
  void show(plat::Wnd dialog, int context);
  void close(plat::Wnd dialog);

 private:
  const char16_t* opened_ = nullptr;
};

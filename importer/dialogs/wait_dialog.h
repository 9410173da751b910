// The notice shown without owner while a long evaluation runs.
#pragma once
#include "plat/app/dialog.h"

constexpr int WaitDialogTemplate = 117;

class CWaitDlg : public plat::Dialog {
 public:
  CWaitDlg() : plat::Dialog(WaitDialogTemplate) {}
};

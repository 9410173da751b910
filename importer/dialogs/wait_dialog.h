// The notice shown without owner while a long evaluation runs.
#pragma once
#include "plat/app/dialog.h"
#include "resources/plovimp_ids.h"

class CWaitDlg : public plat::Dialog {
 public:
  CWaitDlg() : plat::Dialog(IDD_WAIT) {}
};

// One speed-dial record as the export gave it, read-only.
#pragma once
#include <vector>

#include "plat/app/dialog.h"
#include "records/import_records.h"
#include "records/import_selection.h"
#include "resources/plovimp_ids.h"

class CSpeedDialInfoDlg : public plat::Dialog {
 public:
  CSpeedDialInfoDlg(const std::vector<FullRecord>& records, const ImportSelection& selection, int record,
                    plat::Wnd parent);

 protected:
  bool OnInitDialog() override;

 private:
  // Held by reference, like the selection, so both must outlive the dialog.
  const std::vector<FullRecord>& records_;
  const ImportSelection& selection_;
  // Zero-based position in records_ and in the selection's text lists, not the speed-dial number.
  int record_;
};

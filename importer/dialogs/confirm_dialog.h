// The confirmation of the final list with the statistics of the run; only
// its OK lets the exchange file be written.
#pragma once
#include <cstdint>

#include "plat/app/dialog.h"
#include "records/import_selection.h"
#include "resources/plovimp_ids.h"

struct RunStatistics {
  std::int32_t evaluated = 0;  // records the source offered
  std::int32_t valid = 0;      // usable fax numbers found
  std::int32_t rejected = 0;   // records that gave none
};

class CConfirmDlg : public plat::Dialog {
 public:
  CConfirmDlg(ImportSelection& selection, const RunStatistics& statistics, int sourceType);

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  ImportSelection& selection_;
  RunStatistics statistics_;
  int sourceType_;
};

// The import program's application object: the whole run happens in its
// start-up routine, which returns false so that the program then ends.
#pragma once
#include <string>
#include <vector>

#include "dialogs/confirm_dialog.h"
#include "exchange/caller_window.h"
#include "plat/app/win_app.h"
#include "records/import_records.h"
#include "records/import_selection.h"

class CImportApp : public plat::WinApp {
 public:
  // Takes the caller, runs the source choice, the reader, the selection and
  // the confirmation, writes the exchange file and notifies the caller.
  bool InitInstance() override;

 private:
  void ReadSource(int sourceType, ImportSelection& selection);
  void FinishRun(int sourceType, ImportSelection& selection);
  bool WriteResult(int sourceType, const ImportSelection& selection);

  Caller caller_;
  std::u16string exchangePath_;
  std::u16string wabLibrary_;  // the address-book library the source dialog found
  RunStatistics statistics_;
  std::vector<FullRecord> speedDialRecords_;
};

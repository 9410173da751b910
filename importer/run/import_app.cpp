/*
 * Carries one import through from the caller's data to the exchange file. InitInstance sets the
 * caller and path first, because the later steps take the record limit and the owner window from
 * them. ReadSource then fills the selection and the statistics, and FinishRun decides from those
 * two whether to report a message or to ask for confirmation and write. The selection is passed
 * along by reference, while full speed-dial records wait in a member until WriteResult looks them
 * up by index. The caller is notified at the end even when the source dialog was cancelled or
 * nothing was written.
 */
#include "run/import_app.h"

#include <optional>

#include "address_books/mapi_address_book.h"
#include "address_books/wab_address_book.h"
#include "dialogs/display_text.h"
#include "dialogs/open_file_dialog.h"
#include "dialogs/source_dialog.h"
#include "exchange/command_line.h"
#include "exchange/exchange_file.h"
#include "plat/dialog.h"
#include "plat/system.h"
#include "readers/csv_reader.h"
#include "readers/import_messages.h"
#include "readers/speed_dial_reader.h"
#include "readers/speed_dial_texts.h"
#include "records/source_type.h"

namespace {

constexpr std::u16string_view HelpFileName = u"PLOVHELP.HLP";

// The slash is kept so that the name can be appended: /opt/fax/plovimp gives
// /opt/fax/PLOVHELP.HLP. A path without a slash is cut to nothing, which leaves the bare file
// name.
std::u16string HelpFileBesideProgram() {
  std::u16string path = plat::GetModuleFileName(nullptr);
  const std::size_t slash = path.rfind(u'/');
  path.resize(slash == std::u16string::npos ? 0 : slash + 1);
  return path + std::u16string(HelpFileName);
}

}  // namespace

bool CImportApp::InitInstance() {
  ImportSelection selection;
  statistics_ = RunStatistics{};
  caller_ = TakeCaller();
  selection.limit = caller_.limit;
  exchangePath_ = ExchangePathFromTail(CommandTail());
  SetHelpFile(HelpFileBesideProgram());

  CSourceDlg sourceDialog(wabLibrary_);
  const int sourceType = static_cast<int>(sourceDialog.DoModal());
  if (sourceType >= SourceMapi && sourceType <= SourceSpeedDial) {
    ReadSource(sourceType, selection);
    FinishRun(sourceType, selection);
  }
  // WriteResult reads these records, so they must last until FinishRun has returned.
  speedDialRecords_.clear();
  NotifyCaller(caller_, sourceType);
  return false;
}

void CImportApp::ReadSource(int sourceType, ImportSelection& selection) {
  if (sourceType == SourceMapi) {
    ImportFromMapi(caller_.wnd, selection, statistics_);
    return;
  }
  if (sourceType == SourceWabDefault) {
    ImportFromWab(caller_.wnd, wabLibrary_, u"", selection, statistics_);
    return;
  }
  const std::optional<std::u16string> path = AskSourceFile(caller_.wnd, sourceType);
  // Without a path the statistics stay at zero, and FinishRun then reports that nothing was
  // imported.
  if (!path) return;
  if (sourceType == SourceWabFile) {
    ImportFromWab(caller_.wnd, wabLibrary_, *path, selection, statistics_);
    return;
  }
  std::int32_t rejected = 0;
  const int result = sourceType == SourceSpeedDial ? ReadSpeedDialFile(*path, selection, rejected, speedDialRecords_)
                                                   : ReadCsvFile(*path, selection, rejected, sourceType);
  // Negative results are ReaderError values and must not reach the statistics as counts.
  if (result < 0) {
    ShowReaderError(caller_.wnd, result, *path);
    return;
  }
  statistics_.evaluated = result;
  statistics_.valid = result;
  statistics_.rejected = rejected;
}

void CImportApp::FinishRun(int sourceType, ImportSelection& selection) {
  // Tested before the selection's count, so that a source that gave no records gets a different
  // message from one whose records left nothing chosen.
  if (statistics_.evaluated == 0) {
    ShowNothingImported(caller_.wnd);
    return;
  }
  if (selection.count == 0) {
    ShowNoFaxNumbers(caller_.wnd);
    return;
  }
  CConfirmDlg confirm(selection, statistics_, sourceType);
  const bool confirmed = confirm.DoModal() == plat::IDOK;
  // The tests run from left to right: nothing is written unless the user confirmed and a path is
  // known. A failed write ends in the same message as a refusal.
  if (!confirmed || exchangePath_.empty() || !WriteResult(sourceType, selection)) ShowNothingImported(caller_.wnd);
}

bool CImportApp::WriteResult(int sourceType, const ImportSelection& selection) {
  if (sourceType == SourceSpeedDial) {
    std::vector<FullRecord> records;
    // By now the keys are record indexes in the order of choice: keys "4" and "0" write record 4
    // first, then record 0.
    for (int i = 0; i < selection.speedDialKeys.GetCount(); ++i) {
      const int index = ParseDecimal(selection.speedDialKeys.GetAt(i));
      if (index < 0 || static_cast<std::size_t>(index) >= speedDialRecords_.size()) continue;
      // Completing works on a copy, so the record as read stays in speedDialRecords_.
      FullRecord record = speedDialRecords_[static_cast<std::size_t>(index)];
      CompleteSpeedDialRecord(record, selection, index);
      records.push_back(record);
    }
    return WriteExchangeFile(exchangePath_, records);
  }
  // The other sources keep no full records, so name and number are recovered from the display
  // text.
  std::vector<ShortRecord> records;
  for (int i = 0; i < selection.chosen.GetCount(); ++i) {
    ShortRecord record{};
    SplitDisplayText(selection.chosen.GetAt(i), record.name, record.faxNumber);
    records.push_back(record);
  }
  return WriteExchangeFile(exchangePath_, records);
}

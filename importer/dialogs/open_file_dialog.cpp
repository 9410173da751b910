/*
 * Asks for an existing file to import, with title and filter picked by source type. Cancelling
 * gives nullopt rather than an empty path.
 */
#include "dialogs/open_file_dialog.h"

#include "plat/app/file_dialog.h"
#include "plat/app/win_app.h"
#include "plat/resources.h"
#include "plat/system.h"
#include "records/source_type.h"
#include "resources/plovimp_ids.h"

namespace {

constexpr int MaxPathChars = 256;  // 255 characters and the terminator

struct FileChoice {
  const char16_t* title;
  int filter;
};

FileChoice ChoiceFor(int sourceType) {
  switch (sourceType) {
    case SourceWabFile: return {u"Importera WAB-fil", IDS_WAB_FILTER};
    case SourceSpeedDial: return {u"Importera kortnummer EWS-CSV-fil", IDS_CSV_FILTER};
    // Both CSV variants, mapped and automatic, come here, as does any other type.
    default: return {u"Importera CSV-fil", IDS_CSV_FILTER};
  }
}

}  // namespace

std::optional<std::u16string> AskSourceFile(plat::Wnd owner, int sourceType) {
  const FileChoice choice = ChoiceFor(sourceType);
  const plat::WinApp* app = plat::CurrentApp();
  // Without an application object the filter string is loaded from the program's own resources.
  const plat::Instance resources = app ? app->ResourceInstance() : plat::ProgramInstance();
  plat::FileDialog dialog(
      true, u"", u"", plat::OFN_HIDEREADONLY | plat::OFN_PATHMUSTEXIST | plat::OFN_FILEMUSTEXIST | plat::OFN_LONGNAMES,
      plat::LoadString(resources, choice.filter), owner);
  dialog.SetTitle(choice.title);
  // Must be set before DoModal, which works from this request.
  dialog.Request().maxPathChars = MaxPathChars;
  if (dialog.DoModal() != plat::IDOK) return std::nullopt;
  return dialog.GetPathName();
}

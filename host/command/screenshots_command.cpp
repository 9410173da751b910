/*
 * Photographs dialogs into PNG files in one directory and reports the pictures that are missing.
 * The templates of the UI add-on and of the program itself come first, each created bare; then the
 * real property sheet runs on default settings with the fax mode chosen, while a scripted user
 * agent walks through its pages; the optional scenes come last. Without a screen or a directory
 * the run ends at once, but later failures only add to one shared list and the work goes on. That
 * list decides the exit status.
 */
#include "command/screenshots_command.h"

#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

#include "command/hold_key_window_ids.h"
#include "command/settings_page.h"
#include "driver/host_context.h"
#include "driver/host_settings.h"
#include "driver/job_data.h"
#include "driver/page_service.h"
#include "host_records.h"
#include "plat/agent.h"
#include "plat/pages.h"
#include "plat/screen.h"
#include "plat/system.h"
#include "plat/window.h"

namespace {

using namespace plat;

int Fail(std::ostream& messages, const std::string& error) {
  messages << "plovhost: " << error << "\n";
  return 1;
}

// A picture of each page of the sheet, then Avbryt.
class SheetPhotographer : public UserAgent {
 public:
  SheetPhotographer(std::string directory, std::vector<std::string>& failed)
      : directory_(std::move(directory)), failed_(failed) {}
  bool act(Wnd sheet) override {
    // Any other dialog is declined, so only the property sheet is walked through and closed here.
    if (GetDialogTemplateId(sheet) != pages::SheetTemplateId) return false;
    std::vector<std::u16string> titles = pages::PageTitles(sheet);
    for (int i = 0; i < static_cast<int>(titles.size()); ++i) {
      std::string path = directory_ + "/plovui-sheet-" + std::to_string(i + 1) + ".png";
      // A page that cannot be selected is not photographed, as the picture would show another page
      // under this number. Index 0 gives plovui-sheet-1.png.
      if (!pages::SelectPage(sheet, i) || !SaveWindowPicture(sheet, path)) failed_.push_back(path);
    }
    user::PressDialogKey(sheet, VK_ESCAPE);
    return true;
  }
  std::optional<int> answer(const MessageBoxRecord&) override { return std::nullopt; }
  FileAnswer chooseFile(const FileDialogRequest&) override { return {}; }
  void unanswered(const std::string& what) override { failed_.push_back(what); }

 private:
  std::string directory_;
  // Refers to the caller's list, which must outlive this object.
  std::vector<std::string>& failed_;
};

// The templates of a module as laid out; a page template belongs to the
// sheet. `prefixOf` names the deliverable a template belongs to.
void PhotographTemplates(Instance instance, const std::function<std::string(int id)>& prefixOf,
                         std::vector<std::string>& failed) {
  for (int id : DialogTemplateIds(instance)) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(instance, id);
    if (dialogTemplate->style & WS_CHILD) continue;
    // With no dialog procedure, no program code fills the controls. The dialog is modeless, so the
    // loop shows and destroys it itself.
    Wnd dialog = CreateDialogParam(instance, id, NoWnd, nullptr, 0);
    ShowWindow(dialog, SW_SHOW);
    std::string path = prefixOf(id) + "-" + std::to_string(id) + ".png";
    if (!SaveWindowPicture(dialog, path)) failed.push_back(path);
    DestroyWindow(dialog);
  }
}

}  // namespace

int RunScreenshotsCommand(const std::string& directory, const AddOnLibrary& uiLibrary,
                          const std::optional<SceneInputs>& scenes, std::ostream& messages) {
  const AddOnTable* ui = uiLibrary.table;
  if (const std::string why = WhyNoScreen(); !why.empty())
    return Fail(messages, "bilderna kräver en skärm, men " + why + " (kör i en skrivbordssession eller med xvfb-run)");
  std::error_code error;
  // The error code keeps this call from throwing and is not read: the check that follows decides,
  // so a directory that already exists is accepted.
  std::filesystem::create_directories(directory, error);
  if (!std::filesystem::is_directory(directory)) return Fail(messages, "mappen " + directory + " kan inte skapas");

  std::vector<std::string> failed;
  PhotographTemplates(
      ModuleOf(ui), [&](int) { return directory + "/plovui"; }, failed);
  // The import program's resources are linked into the host for this, beside
  // the host's own window.
  PhotographTemplates(
      ProgramInstance(), [&](int id) { return directory + (id == IDD_HOLD_KEY ? "/plovhost" : "/plovimp"); }, failed);

  HostAddOnList list(HostServices());
  // The list's job data size grows with each table, so the add-on goes in before JobData is built
  // from the list.
  list.add(ui);
  JobData job(list);
  HostSettings settings;
  settings.job.outputMode = OutputModeFax;  // every control of the fax page enabled
  job.apply(settings, "");
  PageSheet sheet;
  sheet.pages.push_back(HostOutputPage(ModuleOf(ui)));
  // If the callback fails, this is noted and the sheet is still shown with the pages it has.
  if (ui->pagesCallback(list.context(), &sheet, job.bytes().data()) != 1) failed.push_back("sidorna");
  SheetPhotographer photographer(directory, failed);
  SetUserAgent(&photographer);
  ShowPageSheet(NoWnd, sheet, pages::DocumentSheet, list.context(), job.bytes());
  // The agent is a local object, so it is taken out before the scenes run and before it goes out
  // of scope.
  SetUserAgent(nullptr);

  if (scenes) PhotographScenes(directory, uiLibrary, *scenes, failed);

  for (const std::string& what : failed) messages << "plovhost: ingen bild: " << what << "\n";
  return failed.empty() ? 0 : 1;
}

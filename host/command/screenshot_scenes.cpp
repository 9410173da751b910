#include "command/screenshot_scenes.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "command/phonebook_command.h"
#include "driver/host_settings.h"
#include "host_records.h"
#include "job/print_job.h"
#include "plat/agent.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/screen.h"
#include "plat/system.h"
#include "plat/text.h"
#include "resources/plovui_ids.h"

namespace {

using namespace plat;

// The scenes' copy of the phonebook, as a user would name their book.
constexpr const char* SceneBookName = "Kontor.TFD";

// Marks the line of the list that reads `line`, and only it.
void SelectLine(Wnd dialog, int list, std::u16string_view line) {
  SendDlgItemMessage(dialog, list, LB_SETSEL, 0, -1);
  const auto index = SendDlgItemMessage(dialog, list, LB_FINDSTRINGEXACT, static_cast<WParam>(-1),
                                        reinterpret_cast<LParam>(std::u16string(line).c_str()));
  if (index >= 0) SendDlgItemMessage(dialog, list, LB_SETSEL, 1, index);
}

class Scenes {
 public:
  Scenes(std::string directory, std::vector<std::string>& failed) : directory_(std::move(directory)), failed_(failed) {}

  StepUser::Step picture(const std::string& name) {
    return [this, name](Wnd dialog) {
      const std::string path = directory_ + "/" + name + ".png";
      if (!SaveWindowPicture(dialog, path)) failed_.push_back(path);
    };
  }
  // A picture, then the next action, in one step.
  StepUser::Step pictureThen(const std::string& name, StepUser::Step then) {
    return [this, name, then](Wnd dialog) {
      picture(name)(dialog);
      then(dialog);
    };
  }

 private:
  std::string directory_;
  std::vector<std::string>& failed_;
};

// A fax job: one recipient typed, the group and one entry chosen from the
// phonebook, the fax prompt with a delayed sending at 18:30; then cancelled.
void FaxJobScene(Scenes& scenes, const AddOnLibrary& ui, const SceneInputs& inputs, std::vector<std::string>& failed) {
  std::string error;
  const std::optional<AddOnLibrary> render = LoadAddOnLibrary(inputs.renderAddOn, error);
  std::optional<HostSettings> settings = LoadHostSettings(error);
  if (!render || !settings) {
    failed.push_back(error);
    return;
  }
  settings->job.outputMode = OutputModeFax;
  const std::u16string group = u"[" + FromUtf8(inputs.group) + u"]";
  StepUser user;
  user.onDialog(IDD_RECIPIENTS,
                [](Wnd d) {
                  user::Type(d, IDC_RECIPIENT_NAME, u"Lars Holm");
                  user::Type(d, IDC_NUMBER, u"0470-123 45");
                  user::Click(d, IDC_ADD_RECIPIENT);
                  user::Click(d, IDC_PHONEBOOK);
                })
      .onDialog(IDD_PHONEBOOK_SELECTION,
                [group](Wnd d) {
                  SelectLine(d, IDC_PHONEBOOK_LIST, group);
                  user::Click(d, IDC_ADD_TO_SELECTION);
                })
      .onDialog(IDD_PHONEBOOK_SELECTION, scenes.pictureThen("plovui-600", [](Wnd d) { user::Click(d, IDOK); }))
      .onDialog(IDD_RECIPIENTS, scenes.pictureThen("plovui-101", [](Wnd d) { user::Click(d, IDOK); }))
      .onDialog(IDD_FAX_PROMPT,
                [](Wnd d) {
                  user::SetCheck(d, IDC_DELAYED_SEND, true);
                  for (auto [field, text] : {std::pair{IDC_DELAY_HOUR, u"18"}, std::pair{IDC_DELAY_MINUTE, u"30"}}) {
                    user::ClearText(d, field);
                    user::Type(d, field, text);
                  }
                })
      .onDialog(IDD_FAX_PROMPT, scenes.pictureThen("plovui-108", [](Wnd d) { user::Click(d, IDC_PROMPT_CANCEL); }))
      .answer(IDOK);  // the job cancelled: "Faxjobbet har avbrutits!"
  SetUserAgent(&user);
  PrintJobRequest request{inputs.document, u"Offert.pdf", *settings, {}, false, false};
  RunPrintJob({ui.table, render->table}, request, error);  // cancelled at the prompt
  SetUserAgent(nullptr);
  if (!user.finished() || !user.failures().empty())
    failed.push_back("faxjobbet: " + (user.failures().empty() ? std::string("steg kvar") : user.failures().front()));
}

// The phonebook's management form with the group marked, and the group's dialog.
void PhonebookScene(Scenes& scenes, const AddOnLibrary& ui, const SceneInputs& inputs,
                    std::vector<std::string>& failed) {
  const std::u16string group = u"[" + FromUtf8(inputs.group) + u"]";
  StepUser user;
  user.onDialog(IDD_PHONEBOOK, [group](Wnd d) { SelectLine(d, IDC_PHONEBOOK_LIST, group); })
      .onDialog(IDD_PHONEBOOK, scenes.pictureThen("plovui-106", [](Wnd d) { user::Click(d, IDC_PROPERTIES); }))
      .onDialog(IDD_GROUP, scenes.pictureThen("plovui-107", [](Wnd d) { user::Click(d, IDCANCEL); }))
      .onDialog(IDD_PHONEBOOK, [](Wnd d) { user::Click(d, IDCANCEL); });
  SetUserAgent(&user);
  std::ostringstream messages;
  const int status = RunPhonebookCommand(ui, std::nullopt, messages);
  SetUserAgent(nullptr);
  if (status != 0 || !user.finished() || !user.failures().empty())
    failed.push_back("faxboken: " + (user.failures().empty() ? messages.str() : user.failures().front()));
}

}  // namespace

void PhotographScenes(const std::string& pictureDirectory, const AddOnLibrary& ui, const SceneInputs& given,
                      std::vector<std::string>& failed) {
  // A Windows directory of the scenes' own, with a copy of the phonebook as
  // the current one. The scenes run in it and name the copy by its file name
  // alone, so that the recipient dialog's current phonebook reads as a user's
  // book would, not as a temporary folder; every other path is made absolute
  // first.
  std::error_code error;
  const std::string directory = std::filesystem::absolute(pictureDirectory, error).string();
  SceneInputs inputs = given;
  for (std::string* path : {&inputs.phonebook, &inputs.document, &inputs.renderAddOn})
    *path = std::filesystem::absolute(*path, error).string();
  std::string pattern = (std::filesystem::temp_directory_path(error) / "plov-scenes-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    failed.push_back("ingen tillfällig mapp för bilderna: " + pattern);
    return;
  }
  const std::filesystem::path windows = pattern;
  const std::filesystem::path book = SceneBookName;
  std::filesystem::copy_file(inputs.phonebook, windows / book, std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) {
    failed.push_back("faxboken " + inputs.phonebook + " kan inte kopieras: " + error.message());
    std::filesystem::remove_all(windows, error);
    return;
  }
  const std::filesystem::path workingDirectory = std::filesystem::current_path(error);
  if (!error) std::filesystem::current_path(windows, error);
  if (error) {
    failed.push_back("mappen " + windows.string() + " kan inte bli arbetsmapp: " + error.message());
    std::filesystem::remove_all(windows, error);
    return;
  }
  const std::optional<std::string> savedWindows = GetSetting("PLOV_WINDIR");
  SetSetting("PLOV_WINDIR", windows.string());
  std::string why;
  if (!MakeCurrentPhonebook(book.string(), why)) {
    failed.push_back(why);
  } else {
    Scenes scenes(directory, failed);
    FaxJobScene(scenes, ui, inputs, failed);
    PhonebookScene(scenes, ui, inputs, failed);
  }
  if (savedWindows)
    SetSetting("PLOV_WINDIR", *savedWindows);
  else
    ClearSetting("PLOV_WINDIR");
  std::filesystem::current_path(workingDirectory, error);
  std::filesystem::remove_all(windows, error);
}

// The open and save file dialogs, answered by the user agent.
#include "plat/agent.h"
#include "plat/file_dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"

namespace plat {
namespace {

bool DirectoryOfExists(const std::u16string& path) {
  std::size_t separator = path.find_last_of(u"/\\");
  if (separator == std::u16string::npos) return true;  // the current directory
  return FileExists(separator == 0 ? path.substr(0, 1) : path.substr(0, separator));
}

// The agent's choice; a read-only file, where the request refuses one, is
// refused with the dialog's message and the user chooses again.
UserAgent::FileAnswer Choose(UserAgent* agent, const FileDialogRequest& request) {
  for (;;) {
    UserAgent::FileAnswer choice = agent->chooseFile(request);
    if (!choice.answered || !choice.path || !(request.flags & OFN_NOREADONLYRETURN) || !IsFileReadOnly(*choice.path))
      return choice;
    MessageBox(request.owner, *choice.path + u"\nFilen är skrivskyddad.\nFörsök igen med ett annat filnamn.",
               request.title, MB_OK | MB_ICONWARNING);
  }
}

std::optional<std::u16string> AskForFile(FileDialogRequest request, bool save) {
  request.save = save;
  UserAgent* agent = GetUserAgent();
  UserAgent::FileAnswer choice = Choose(agent, request);
  std::optional<std::u16string> answer;
  if (!choice.answered) {
    agent->unanswered("file dialog \"" + ToUtf8(request.title) + "\"");
  } else if (choice.path) {
    // The real dialog refuses such a name and stays open; the user gives up.
    bool refused = ((request.flags & OFN_FILEMUSTEXIST) && !FileExists(*choice.path)) ||
                   ((request.flags & OFN_PATHMUSTEXIST) && !DirectoryOfExists(*choice.path));
    if (!refused) answer = choice.path;
  }
  TheJournal().fileDialogs.push_back({std::move(request), answer});
  return answer;
}

}  // namespace

std::vector<std::pair<std::u16string, std::u16string>> ParseFilterList(const char16_t* list) {
  std::vector<std::pair<std::u16string, std::u16string>> filters;
  if (!list) return filters;
  while (*list) {
    std::u16string description(list);
    list += description.size() + 1;
    std::u16string pattern(list);
    filters.emplace_back(std::move(description), pattern);
    if (pattern.empty()) break;  // a description without a pattern ends the list
    list += pattern.size() + 1;
  }
  return filters;
}

std::optional<std::u16string> GetOpenFileName(const FileDialogRequest& request) { return AskForFile(request, false); }

std::optional<std::u16string> GetSaveFileName(const FileDialogRequest& request) { return AskForFile(request, true); }

}  // namespace plat

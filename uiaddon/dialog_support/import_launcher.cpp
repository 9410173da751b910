#include "dialog_support/import_launcher.h"

#include <cstdint>
#include <vector>

#include "frame/module_instance.h"
#include "plat/desktop.h"
#include "plat/resources.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "plat/window.h"
#include "recipient_field_rules.h"
#include "resources/plovui_ids.h"
#include "store/current_phonebook.h"

std::u16string exchangePath;

namespace {

// False from a launch until its program gives its command.
bool importAnswered = true;

bool ReadRecord(plat::File& file, int command, FaxRecipient& entry) {
  entry = DefaultFaxRecipient;
  const bool whole = command == IDM_IMPORT_WHOLE_ENTRIES
                         ? file.read(&entry, sizeof entry) == static_cast<long>(sizeof entry)
                         : file.read(entry.name, FaxTextField) == FaxTextField &&
                               file.read(entry.faxNumber, FaxTextField) == FaxTextField;
  // The other program's fields need not end in a zero.
  entry.name[FaxTextField - 1] = 0;
  entry.faxNumber[FaxTextField - 1] = 0;
  return whole;
}

// An imported record enters the list only with what the dialogs' fields
// would have let through: nothing else reaches the PJL stream unchecked.
bool FollowsFieldRules(int command, const FaxRecipient& entry) {
  return command == IDM_IMPORT_WHOLE_ENTRIES ? EntryFollowsRules(entry) : NameAndNumberFollowRules(entry, false);
}
}  // namespace

std::u16string ImportProgramPath(std::u16string_view directory) {
  const std::u16string name = plat::LoadString(moduleInstance, IDS_IMPORT_PROGRAM);
  std::u16string path = std::u16string(directory) + name;
  if (plat::FileExists(path)) return path;
  std::u16string built;
  for (const char16_t c : name) built += plat::CharLower(c);
  if (built.size() >= 4 && built.compare(built.size() - 4, 4, u".exe") == 0) built.resize(built.size() - 4);
  return std::u16string(directory) + built;
}

int StartImportProgram(std::u16string_view directory, plat::Wnd caller) {
  const plat::LocalTime now = plat::GetLocalTime();
  exchangePath = exchangeDrive + u"DB" + plat::FormatW(u"%02d%02d%02d", now.hour, now.minute, now.second) + u".TMP";
  // An argument vector, not a command line: blanks in the directory are harmless.
  const int pid = plat::StartProgram({plat::ToUtf8(ImportProgramPath(directory)), plat::ToUtf8(exchangePath)});
  if (pid > 0 && caller != plat::NoWnd) {
    importAnswered = false;
    plat::NotifyProgramEnd(pid, caller, IDM_IMPORT_ENDED);
  }
  return pid;
}

void LaunchImport(plat::Wnd caller) {
  const std::u16string module = plat::GetModuleFileName(moduleInstance);
  StartImportProgram(std::u16string_view(module).substr(0, module.rfind(u'/') + 1), caller);
}

bool TakeImportAnswer() {
  importAnswered = true;
  return plat::FileExists(exchangePath);
}

void ImportProgramEnded(plat::Wnd caller) {
  if (importAnswered) return;
  importAnswered = true;
  // Whatever the program wrote before it died is no result.
  plat::DeleteFile(exchangePath);
  plat::EnableWindow(caller, true);
  plat::SetForegroundWindow(caller);
  plat::MessageBox(caller,
                   u"Importprogrammet avslutades utan att lämna något resultat.\nInga mottagare har importerats.",
                   u"Importera faxmottagare", plat::MB_OK | plat::MB_ICONWARNING);
}

void ReadImportFile(int command, const ImportAction& action) {
  if (command != IDM_IMPORT_NAME_NUMBER && command != IDM_IMPORT_WHOLE_ENTRIES) return;
  TakeImportAnswer();
  plat::File file = plat::File::open(exchangePath, plat::FileAccess::Read, plat::FileShare::Exclusive,
                                     plat::FileCreate::OpenExisting);
  if (!file) return;  // cancelled, or nothing written
  std::int32_t count = 0;
  if (file.read(&count, sizeof count) != static_cast<long>(sizeof count)) count = 0;
  FaxRecipient entry;
  for (std::int32_t k = 0; k < count && ReadRecord(file, command, entry); ++k) {
    if (!FollowsFieldRules(command, entry)) continue;  // refused; the others still count
    if (!action(entry)) break;
  }
  file.close();
  plat::DeleteFile(exchangePath);
}

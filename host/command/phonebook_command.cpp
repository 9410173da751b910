#include "command/phonebook_command.h"

#include <fstream>

#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/text.h"

namespace {

// The management form of the phonebook dialog, and the setting that names
// the current phonebook (its first word, in the ANSI code page).
constexpr int PhonebookTemplate = 106;
constexpr const char* CurrentPhonebookFile = "TFD.INI";

}  // namespace

bool MakeCurrentPhonebook(const std::string& file, std::string& error) {
  const std::u16string path = plat::FromUtf8(file);
  if (!plat::FileExists(path)) {
    error = "faxboken " + file + " finns inte";
    return false;
  }
  if (file.find_first_of(" \t\n") != std::string::npos) {
    error = "faxbokens sökväg får inte innehålla blanksteg: " + file;
    return false;
  }
  const std::u16string directory = plat::GetWindowsDirectory();
  std::ofstream out(plat::ToUtf8(directory) + "/" + CurrentPhonebookFile, std::ios::binary | std::ios::trunc);
  if (directory.empty() || !(out << plat::WideToAnsi(path) << "\n")) {
    error = std::string(CurrentPhonebookFile) + " kan inte skrivas";
    return false;
  }
  return true;
}

int RunPhonebookCommand(const AddOnLibrary& ui, const std::optional<std::string>& file, std::ostream& messages) {
  std::string error;
  if (file && !MakeCurrentPhonebook(*file, error)) {
    messages << "plovhost: " << error << "\n";
    return 1;
  }
  auto proc = reinterpret_cast<plat::DialogProc>(plat::GetProcAddress(ui.library.get(), "PhonebookDlgProc"));
  if (!proc) {
    messages << "plovhost: " << ui.path << " saknar PhonebookDlgProc\n";
    return 1;
  }
  plat::Instance instance = plat::ModuleOf(reinterpret_cast<const void*>(ui.table));
  if (plat::DialogBoxParam(instance, PhonebookTemplate, plat::NoWnd, proc, 0) < 0) {
    messages << "plovhost: faxboken kan inte visas\n";
    return 1;
  }
  return 0;
}

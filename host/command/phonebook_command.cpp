/*
 * Makes a named phonebook the current one and then opens the add-on's phonebook dialog. The choice
 * reaches the dialog through a settings file in the Windows directory and not as an argument, so
 * it must be written before the dialog opens. Without a file the current choice is left untouched.
 */
#include "command/phonebook_command.h"

#include <string_view>

#include "plat/dialog.h"
#include "plat/system.h"
#include "plat/text.h"

namespace {

// The management form of the phonebook dialog, and the setting that names
// the current phonebook (its first word, in the ANSI code page).
constexpr int PhonebookTemplate = 106;
constexpr const char* CurrentPhonebookFile = "TFD.INI";

// Every version of a phonebook file begins so.
constexpr std::string_view PhonebookMagicStem = "LORIM_TESK_TYBO_FAX_DATA_FILE_";

// Why the file cannot be the phonebook the dialog opens; nothing when it can.
std::optional<std::string> Refusal(const std::string& file) {
  const std::u16string path = plat::FromUtf8(file);
  plat::File book =
      plat::File::open(path, plat::FileAccess::Read, plat::FileShare::Shared, plat::FileCreate::OpenExisting);
  if (!book) {
    return book.failure() == plat::FileFailure::NotFound ? "faxboken " + file + " finns inte"
           : book.failure() == plat::FileFailure::Denied ? "faxboken " + file + " får inte läsas av dig"
                                                         : "faxboken " + file + " kan inte öppnas";
  }
  // Only the part common to the file versions is compared. A file shorter than the stem gives a
  // short read and is refused too.
  std::string stem(PhonebookMagicStem.size(), '\0');
  if (file.size() < 5 || plat::CompareNoCase(path.substr(path.size() - 4), u".TFD") != 0 ||
      book.read(stem.data(), static_cast<long>(stem.size())) != static_cast<long>(stem.size()) ||
      stem != PhonebookMagicStem) {
    return file + " är ingen faxbok (.TFD)";
  }
  // The setting is read up to its first blank, so "/tmp/my book.TFD" would be taken as "/tmp/my".
  if (file.find_first_of(" \t\n") != std::string::npos) return "faxbokens sökväg får inte innehålla blanksteg: " + file;
  return std::nullopt;
}

}  // namespace

bool MakeCurrentPhonebook(const std::string& file, std::string& error) {
  if (const std::optional<std::string> refusal = Refusal(file)) {
    error = *refusal;
    return false;
  }
  const std::u16string directory = plat::GetWindowsDirectory();
  const std::string line = plat::WideToAnsi(plat::FromUtf8(file)) + "\n";
  plat::NewFile choice(plat::ToUtf8(directory) + "/" + CurrentPhonebookFile, 0600);
  // The conditions run in order: the new file is put in place only after its whole line has been
  // written.
  if (directory.empty() || !choice.isOpen() || !choice.file().write(line.data(), static_cast<long>(line.size())) ||
      !choice.putInPlace()) {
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
  // The dialog procedure is looked up by name in the loaded add-on, so an add-on without that
  // export is reported here.
  auto proc = reinterpret_cast<plat::DialogProc>(plat::GetProcAddress(ui.library.get(), "PhonebookDlgProc"));
  if (!proc) {
    messages << "plovhost: " << ui.path << " saknar PhonebookDlgProc\n";
    return 1;
  }
  // The template lies in the add-on and not in the host, so the module is found from the address
  // of the add-on's table.
  plat::Instance instance = plat::ModuleOf(reinterpret_cast<const void*>(ui.table));
  // Only a negative result means that the dialog could not be shown; however the person closes it,
  // the command succeeds.
  if (plat::DialogBoxParam(instance, PhonebookTemplate, plat::NoWnd, proc, 0) < 0) {
    messages << "plovhost: faxboken kan inte visas\n";
    return 1;
  }
  return 0;
}

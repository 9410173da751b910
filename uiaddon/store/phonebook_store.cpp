/*
 * Holds the path of the current phonebook and opens that file for operations that show their own
 * messages. UsePhonebookPath sets the path and its temporary path together; SetCurrentPhonebook
 * also stores the path in the settings file, so phonebookIniPath must be set before it is called.
 * OpenListedPhonebook reduces each failure to one error kind.
 */
#include "store/phonebook_store.h"

#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "store/phonebook_walk.h"

std::u16string currentPhonebookPath;
std::u16string phonebookTempPath;
std::u16string phonebookIniPath;
std::int32_t noPhonebook = 1;
void (*beforePhonebookReplace)() = nullptr;

namespace {
constexpr std::size_t MaxPathChars = 360;
}  // namespace

void UsePhonebookPath(std::u16string_view path) {
  currentPhonebookPath = std::u16string(path.substr(0, MaxPathChars));
  // Derived from the shortened path, so both always name the same phonebook.
  phonebookTempPath = PhonebookTemporaryPath(currentPhonebookPath);
}

void SetCurrentPhonebook(std::u16string_view path) {
  UsePhonebookPath(path);
  char ansi[MaxPathChars];
  const int bytes = plat::WideToAnsi(currentPhonebookPath, ansi, static_cast<int>(MaxPathChars));
  WriteLineFile(phonebookIniPath, std::string_view(ansi, static_cast<std::size_t>(bytes)));
}

bool WriteLineFile(std::u16string_view path, std::string_view ansiText) {
  plat::File file = plat::File::open(path, plat::FileAccess::ReadWrite, plat::FileShare::Exclusive,
                                     plat::FileCreate::CreateAlways);
  if (!file) return false;
  std::string line(ansiText);
  line += '\n';
  return file.write(line.data(), static_cast<long>(line.size()));
}

bool OpenListedPhonebook(plat::Wnd owner, plat::File& file) {
  file = plat::File::open(currentPhonebookPath, plat::FileAccess::ReadWrite, plat::FileShare::Exclusive,
                          plat::FileCreate::OpenExisting);
  int kind = 0;
  if (!file) {
    kind = ErrorNotFound;
  } else if (const std::int64_t size = file.size(); size < 0) {
    kind = ErrorCannotOpen;
  } else if (size == 0 || CheckPhonebookFile(file) != PhonebookStatus::Ok) {
    // An empty file counts as a bad format without being checked further.
    kind = ErrorBadFormat;
  }
  if (kind == 0) return true;
  // Closed before the box appears, so the file is not held exclusively while the user reads it.
  file.close();
  ShowPhonebookError(owner, currentPhonebookPath, FileErrorCaption, kind);
  return false;
}

int ValidateCurrentPhonebook(plat::Wnd owner) {
  plat::File file;
  return OpenListedPhonebook(owner, file) ? 1 : 0;
}

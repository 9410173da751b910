#include "store/phonebook_store.h"

#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "store/phonebook_walk.h"

std::u16string currentPhonebookPath;
std::u16string phonebookIniPath;
std::int32_t noPhonebook = 1;
void (*beforePhonebookReplace)() = nullptr;

namespace {
constexpr std::size_t MaxPathChars = 360;
constexpr unsigned UserAloneRights = 0600;

// Whether the open file holds exactly these bytes.
bool HoldsExactly(plat::File& file, std::string_view bytes) {
  if (file.size() != static_cast<std::int64_t>(bytes.size())) return false;
  std::string held(bytes.size() + 1, '\0');
  return file.read(held.data(), static_cast<long>(held.size())) == static_cast<long>(bytes.size()) &&
         std::string_view(held.data(), bytes.size()) == bytes;
}
}  // namespace

void UsePhonebookPath(std::u16string_view path) { currentPhonebookPath = std::u16string(path.substr(0, MaxPathChars)); }

bool SetCurrentPhonebook(std::u16string_view path, plat::Wnd owner) {
  UsePhonebookPath(path);
  char ansi[MaxPathChars];
  const int bytes = plat::WideToAnsi(currentPhonebookPath, ansi, static_cast<int>(MaxPathChars));
  if (WriteLineFile(phonebookIniPath, std::string_view(ansi, static_cast<std::size_t>(bytes)))) return true;
  plat::MessageBox(owner, u"Den aktuella faxboken kunde inte sparas i inställningsfilen - " + phonebookIniPath,
                   FileErrorCaption, plat::MB_OK | plat::MB_ICONERROR);
  return false;
}

bool WriteLineFile(std::u16string_view path, std::string_view ansiText) {
  // A file another program holds is left to it; one that nobody holds is
  // replaced in one step, so it is never empty or half written, even for a
  // moment, and two writers never meet.
  plat::File held =
      plat::File::openWaiting(path, plat::FileAccess::Read, plat::FileCreate::OpenExisting, phonebookLockWaitMs);
  if (!held && held.failure() == plat::FileFailure::InUse) return false;
  std::string line(ansiText);
  line += '\n';
  // The same line already there is kept, for the user alone as a new file
  // is: writing it anew would wait for the disk each time a dialog opens
  // (every fax job of a print queue).
  if (held && HoldsExactly(held, line) && held.setRights(UserAloneRights)) return true;
  // For the user alone: a phonebook holds passwords.
  plat::NewFile file(plat::ToUtf8(plat::ResolveLinks(path)), UserAloneRights);
  // Not forced to the disk: every fax job writes it, and the rename alone
  // keeps a kill from leaving it empty.
  return file.isOpen() && file.file().write(line.data(), static_cast<long>(line.size())) && file.putInPlace();
}

bool OpenListedPhonebook(plat::Wnd owner, plat::File& file) {
  file = OpenPhonebookFile(currentPhonebookPath, PhonebookUse::Read);
  int kind = 0;
  if (!file) {
    kind = ErrorNotFound;
  } else if (const std::int64_t size = file.size(); size < 0) {
    kind = ErrorCannotOpen;
  } else if (size == 0 || CheckPhonebookFile(file) != PhonebookStatus::Ok) {
    kind = ErrorBadFormat;
  }
  if (kind == 0) return true;
  file.close();
  ShowPhonebookError(owner, currentPhonebookPath, FileErrorCaption, kind);
  return false;
}

int ValidateCurrentPhonebook(plat::Wnd owner) {
  plat::File file;
  return OpenListedPhonebook(owner, file) ? 1 : 0;
}

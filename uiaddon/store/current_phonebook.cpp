#include "store/current_phonebook.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "store/phonebook_convert.h"
#include "store/phonebook_file.h"
#include "store/phonebook_store.h"
#include "store/phonebook_walk.h"

std::u16string exchangeDrive = u"/";

namespace {

constexpr std::size_t MaxDirectoryChars = 360;
// Where the administrator names the office's shared phonebook.
constexpr const char* SystemPhonebookSettings = "/etc/plov/faxbok";

bool IsOlderVersion(PhonebookStatus status) {
  return status == PhonebookStatus::Version1000 || status == PhonebookStatus::Version0000;
}

// The path TFD.INI names: the ANSI text before the first blank or line feed
// of its first 360 bytes; empty when there is none or no TFD.INI. Nothing,
// after a message, when TFD.INI is there but cannot be read: held by another
// program beyond the wait, it is in use, never missing.
std::optional<std::u16string> RememberedPath(plat::Wnd owner) {
  plat::File file = plat::File::openWaiting(phonebookIniPath, plat::FileAccess::ReadWrite,
                                            plat::FileCreate::OpenExisting, phonebookLockWaitMs);
  if (!file && file.failure() == plat::FileFailure::Denied)
    file = plat::File::openWaiting(phonebookIniPath, plat::FileAccess::Read, plat::FileCreate::OpenExisting,
                                   phonebookLockWaitMs);
  if (!file && file.failure() == plat::FileFailure::NotFound) return std::u16string();
  if (!file) {
    const std::u16string text = file.failure() == plat::FileFailure::InUse
                                    ? u"Inställningsfilen för faxboken används av ett annat program - "
                                    : u"Det gick inte att läsa inställningsfilen för faxboken - ";
    plat::MessageBox(owner, text + phonebookIniPath + u"\nFörsök igen om en stund.", FileErrorCaption,
                     plat::MB_OK | plat::MB_ICONERROR);
    return std::nullopt;
  }
  char bytes[MaxDirectoryChars];
  const long got = file.read(bytes, sizeof bytes);
  if (got <= 0) return std::u16string();
  const char* end = std::find_if(bytes, bytes + got, [](char c) { return c == ' ' || c == '\n'; });
  if (end == bytes + got) return std::u16string();
  return plat::AnsiToWide(std::string_view(bytes, static_cast<std::size_t>(end - bytes)));
}

// A new, empty phonebook for the user alone (it will hold passwords); never
// over an existing file.
void CreateEmptyPhonebook(const std::u16string& path) {
  plat::NewFile file(plat::ToUtf8(path), 0600);
  std::string header(PhonebookMagic, PhonebookMagicBytes);
  header += '\n';
  if (file.isOpen() && file.file().write(header.data(), static_cast<long>(header.size()))) file.putInPlaceNew();
}

// The office's shared phonebook, named on the first line of the system's
// settings file; empty when there is none.
std::u16string SystemPhonebookPath() {
  const std::string settings = plat::GetSetting("PLOV_SYSTEM_PHONEBOOK").value_or(SystemPhonebookSettings);
  std::ifstream in(settings, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (!line.empty() && line[0] != '#') return plat::FromUtf8(line);
  }
  return {};
}

}  // namespace

std::u16string ExchangeDriveOfWindowsDirectory() {
  // There are no drives here: the exchange file goes to the Windows
  // directory itself, the user's own, rather than to a root every user
  // could write into.
  std::u16string directory = plat::GetWindowsDirectory();
  if (directory.size() > MaxDirectoryChars) directory.clear();
  if (directory.empty() || directory.back() != u'/') directory.push_back(u'/');
  return directory;
}

int InitCurrentPhonebook(plat::Wnd owner) {
  const std::u16string directory = ExchangeDriveOfWindowsDirectory();
  exchangeDrive = directory;
  currentPhonebookPath = directory;
  phonebookIniPath = directory + u"TFD.INI";

  const std::optional<std::u16string> remembered = RememberedPath(owner);
  if (!remembered) return 0;
  std::u16string chosen;
  std::u16string declined;  // an older file the user did not convert
  if (!remembered->empty()) {
    const PhonebookStatus status = CheckPhonebookFile(*remembered);
    if (status == PhonebookStatus::Ok) {
      chosen = *remembered;
    } else if (IsOlderVersion(status)) {
      std::u16string path = *remembered;
      if (AskConvertPhonebook(owner, path, status))
        chosen = path;
      else
        declined = *remembered;
    } else if (PhonebookOpenFailure(*remembered) == plat::FileFailure::InUse) {
      // Held by another program: still the user's choice, not a missing file.
      ShowPhonebookError(owner, *remembered, FileErrorCaption, ErrorCannotOpen);
      return 0;
    }
  }

  if (chosen.empty()) {
    const std::u16string defaultPath = directory + u"DEFAULT.TFD";
    if (!declined.empty() && plat::CompareNoCase(declined, defaultPath) == 0) return 0;
    chosen = defaultPath;
    if (!plat::FileExists(defaultPath)) {
      // A user without a book of their own gets the office's, as long as it
      // is set; it is not remembered, so a change of it reaches everyone.
      if (const std::u16string shared = SystemPhonebookPath();
          !shared.empty() && CheckPhonebookFile(shared) == PhonebookStatus::Ok) {
        UsePhonebookPath(shared);
        return 1;
      }
      CreateEmptyPhonebook(defaultPath);
    } else if (const PhonebookStatus status = CheckPhonebookFile(defaultPath); IsOlderVersion(status)) {
      std::u16string path = defaultPath;
      if (!AskConvertPhonebook(owner, path, status)) return 0;
      chosen = path;
    }
    // Any other default file stays as it is, whatever it holds.
  }
  SetCurrentPhonebook(chosen, owner);
  return 1;
}

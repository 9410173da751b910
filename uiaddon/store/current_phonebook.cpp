#include "store/current_phonebook.h"

#include <algorithm>

#include "plat/system.h"
#include "plat/text.h"
#include "store/phonebook_convert.h"
#include "store/phonebook_file.h"
#include "store/phonebook_store.h"

std::u16string exchangeDrive = u"/";

namespace {

constexpr std::size_t MaxDirectoryChars = 360;

bool IsOlderVersion(PhonebookStatus status) {
  return status == PhonebookStatus::Version1000 || status == PhonebookStatus::Version0000;
}

// The path TFD.INI names: the ANSI text before the first blank or line feed
// of its first 360 bytes; empty when there is none.
std::u16string RememberedPath() {
  plat::File file = plat::File::open(phonebookIniPath, plat::FileAccess::ReadWrite, plat::FileShare::Exclusive,
                                     plat::FileCreate::OpenExisting);
  if (!file) return {};
  char bytes[MaxDirectoryChars];
  const long got = file.read(bytes, sizeof bytes);
  if (got <= 0) return {};
  const char* end = std::find_if(bytes, bytes + got, [](char c) { return c == ' ' || c == '\n'; });
  if (end == bytes + got) return {};
  return plat::AnsiToWide(std::string_view(bytes, static_cast<std::size_t>(end - bytes)));
}

// A new, empty phonebook; never over an existing file.
void CreateEmptyPhonebook(const std::u16string& path) {
  plat::File file = plat::File::open(path, plat::FileAccess::ReadWrite, plat::FileShare::Exclusive,
                                     plat::FileCreate::CreateNew);
  if (!file) return;
  std::string header(PhonebookMagic, PhonebookMagicBytes);
  header += '\n';
  file.write(header.data(), static_cast<long>(header.size()));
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

  std::u16string chosen;
  std::u16string declined;   // an older file the user did not convert
  if (std::u16string remembered = RememberedPath(); !remembered.empty()) {
    const PhonebookStatus status = CheckPhonebookFile(remembered);
    if (status == PhonebookStatus::Ok) {
      chosen = remembered;
    } else if (IsOlderVersion(status)) {
      std::u16string path = remembered;
      if (AskConvertPhonebook(owner, path, status)) chosen = path;
      else declined = remembered;
    }
  }

  if (chosen.empty()) {
    const std::u16string defaultPath = directory + u"DEFAULT.TFD";
    if (!declined.empty() && plat::CompareNoCase(declined, defaultPath) == 0) return 0;
    chosen = defaultPath;
    if (!plat::FileExists(defaultPath)) {
      CreateEmptyPhonebook(defaultPath);
    } else if (const PhonebookStatus status = CheckPhonebookFile(defaultPath); IsOlderVersion(status)) {
      std::u16string path = defaultPath;
      if (!AskConvertPhonebook(owner, path, status)) return 0;
      chosen = path;
    }
    // Any other default file stays as it is, whatever it holds.
  }
  SetCurrentPhonebook(chosen);
  return 1;
}

/*
 * Makes a uniquely named folder in the constructor and removes it with its contents in the
 * destructor; an empty path_ marks one that was not made.
 */
#include "support/scratch_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <iterator>

#include "plat/system.h"
#include "plat/text.h"
#include "support/file_bytes.h"

ScratchFolder::ScratchFolder(std::string_view purpose) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(purpose) + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so pattern holds the real name only after it succeeds.
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "no scratch folder under " << pattern;
    return;
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  if (!made()) return;
  // With an error_code, a failed removal is not thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::u16string ScratchFolder::wideFile(std::string_view name) const { return plat::FromUtf8(file(name)); }

std::u16string ScratchFolder::write(std::string_view name, std::string_view bytes) const {
  WriteBytes(file(name), bytes);
  return wideFile(name);
}

int ScratchFolder::entries() const {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(path_), {}));
}

ScratchWindowsDir::ScratchWindowsDir() { plat::SetSetting("PLOV_WINDIR", path()); }

ScratchWindowsDir::~ScratchWindowsDir() { plat::ClearSetting("PLOV_WINDIR"); }

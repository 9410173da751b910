/*
 * Gives the fuzz targets their common surroundings: a scratch directory that doubles as the
 * Windows directory, input files inside it, and a user agent that answers dialogs without a
 * person. Asking for a path creates the directory when needed, so targets need no separate setup
 * call for it.
 */
#include "fuzz_support.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "plat/agent.h"
#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"

namespace {

class QuietUser : public plat::UserAgent {
 public:
  bool act(plat::Wnd) override { return false; }
  std::optional<int> answer(const plat::MessageBoxRecord& box) override {
    // Only the button set counts, so icon and default-button bits are masked off. Yes/No gets No,
    // sets with a Cancel button listed here get Cancel, and the others get OK.
    switch (box.type & plat::MB_TYPEMASK) {
      case plat::MB_YESNO: return plat::IDNO;
      case plat::MB_YESNOCANCEL:
      case plat::MB_OKCANCEL: return plat::IDCANCEL;
      default: return plat::IDOK;
    }
  }
  FileAnswer chooseFile(const plat::FileDialogRequest&) override { return {true, std::nullopt}; }
  void unanswered(const std::string&) override {}
};

}  // namespace

const std::string& ScratchDirectory() {
  // The static initializer runs once. mkdtemp replaces the X characters in the string itself, so
  // the setting must be made after it.
  static const std::string directory = [] {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/plov-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    plat::SetSetting("PLOV_WINDIR", pattern);
    plat::SetAnsiCodePage("windows-1252");
    return pattern;
  }();
  return directory;
}

std::u16string ScratchPath(const std::string& name) { return plat::FromUtf8(ScratchDirectory() + "/" + name); }

void WriteInput(const std::u16string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(plat::ToUtf8(path).c_str(), "wb");
  if (!file) std::abort();
  // An empty input still creates the file, with length 0.
  if (size) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

void UseQuietUser() {
  // Static, so the pointer handed to the platform layer stays valid after this function returns.
  static QuietUser user;
  plat::SetUserAgent(&user);
  plat::TheJournal().clear();
}

// The common open and save file dialogs.
#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "plat/export.h"
#include "plat/types.h"

namespace plat {

enum : std::uint32_t {
  OFN_READONLY = 0x0001u,
  OFN_OVERWRITEPROMPT = 0x0002u,
  OFN_HIDEREADONLY = 0x0004u,
  OFN_NOCHANGEDIR = 0x0008u,
  OFN_PATHMUSTEXIST = 0x0800u,
  OFN_FILEMUSTEXIST = 0x1000u,
  OFN_CREATEPROMPT = 0x2000u,
  OFN_NOREADONLYRETURN = 0x8000u,
  OFN_LONGNAMES = 0x00200000u
};

struct FileDialogRequest {
  bool save = false;  // save dialog, else open
  Wnd owner = NoWnd;
  std::u16string title;
  // Pairs of description and pattern, as the double-zero-terminated list
  // gives them: {u"Faxbok (*.TFD)", u"*.tfd"}, ...
  std::vector<std::pair<std::u16string, std::u16string>> filters;
  int filterIndex = 1;  // 1-based, preselected filter
  std::u16string initialDirectory;
  std::u16string fileName;          // initial name
  std::u16string defaultExtension;  // without the dot
  std::uint32_t flags = 0;          // OFN_*
  int maxPathChars = 260;
};

// Splits a double-zero-terminated filter list into its pairs.
PLAT_API std::vector<std::pair<std::u16string, std::u16string>> ParseFilterList(const char16_t* list);

// Asks the user for a file. Nullopt when the user cancels. With
// OFN_FILEMUSTEXIST or OFN_PATHMUSTEXIST an answer that does not exist is
// refused as the real dialog would, and counts as cancelled. With
// OFN_NOREADONLYRETURN a file that cannot be written is refused with a
// message and the dialog stays open for another choice.
PLAT_API std::optional<std::u16string> GetOpenFileName(const FileDialogRequest& request);
PLAT_API std::optional<std::u16string> GetSaveFileName(const FileDialogRequest& request);

}  // namespace plat

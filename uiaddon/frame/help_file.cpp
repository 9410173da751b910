/*
 * Builds the help file's path next to the module and opens or closes that file for a dialog.
 * DialogHelp remembers the path it opened, so closing does nothing unless help was shown.
 */
#include "frame/help_file.h"

#include <algorithm>
#include <string>

#include "frame/module_instance.h"
#include "plat/resources.h"
#include "plat/shell.h"
#include "plat/system.h"
#include "plat/text.h"
#include "resources/plovui_ids.h"

namespace {
char16_t helpFilePath[261];
}  // namespace

const char16_t* HelpFilePath() {
  char16_t fileName[20];
  // If the string cannot be loaded, the path from an earlier call is returned, or an empty text if
  // there was none.
  if (plat::LoadString(moduleInstance, IDS_HELP_FILE, fileName, 20) == 0) return helpFilePath;
  std::u16string path = plat::GetModuleFileName(moduleInstance);
  path.resize(std::min<std::size_t>(path.size(), 260));
  const auto slash = path.rfind(u'/');
  // Keeps the slash, so "/a/b.so" gives "/a/" before the file name is added. Without a slash the
  // file name stands alone.
  path.resize(slash == std::u16string::npos ? 0 : slash + 1);
  path += fileName;
  plat::WStrCopy(helpFilePath, path, 261);
  return helpFilePath;
}

void DialogHelp::show(plat::Wnd dialog, int context) {
  // The pointer refers to a static buffer, so it stays valid until close.
  opened_ = HelpFilePath();
  plat::WinHelp(dialog, opened_, plat::HELP_CONTEXT, context);
}

void DialogHelp::close(plat::Wnd dialog) {
  if (!opened_) return;
  plat::WinHelp(dialog, opened_, plat::HELP_QUIT, 0);
  opened_ = nullptr;
}

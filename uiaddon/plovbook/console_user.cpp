/*
 * Stands in for the person at the dialogs: captions and texts go to standard error as UTF-8, and
 * the box's button type alone picks the answer.
 */
#include "console_user.h"

#include <cstdio>

#include "plat/dialog.h"
#include "plat/shell.h"
#include "plat/text.h"

bool ConsoleUser::act(plat::Wnd) { return false; }

std::optional<int> ConsoleUser::answer(const plat::MessageBoxRecord& box) {
  std::fprintf(stderr, "%s: %s\n", plat::ToUtf8(box.caption).c_str(), plat::ToUtf8(box.text).c_str());
  // The mask strips icon and default-button flags, leaving the button set.
  switch (box.type & plat::MB_TYPEMASK) {
    case plat::MB_YESNO: return plat::IDNO;
    case plat::MB_YESNOCANCEL:
    case plat::MB_OKCANCEL: return plat::IDCANCEL;
    default: return plat::IDOK;
  }
}

plat::UserAgent::FileAnswer ConsoleUser::chooseFile(const plat::FileDialogRequest&) { return {true, std::nullopt}; }

void ConsoleUser::unanswered(const std::string& what) { std::fprintf(stderr, "plovbook: %s\n", what.c_str()); }

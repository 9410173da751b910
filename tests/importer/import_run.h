// The import program run in process, the way the address-book tests drive
// it: a caller dialog in the foreground, the user's steps in a user scope,
// and what came of it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "plat/agent.h"
#include "plat/types.h"

// Runs CImportApp with the exchange path and the user while a caller dialog
// of the template is in the foreground; returns the commands the caller got
// and, when asked, the caller's window.
std::vector<int> RunImport(plat::StepUser& user, int callerTemplate, const std::string& exchangePath,
                           plat::Wnd* callerWnd = nullptr);

// The texts of the message boxes of the last run, in order.
std::vector<std::u16string> MessageBoxTexts();

// The file's bytes, then the file removed; nullopt when there is none.
std::optional<std::string> TakeFile(const std::string& path);

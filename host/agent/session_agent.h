// plovhost agent: the session agent. One per user (a lock in
// $XDG_RUNTIME_DIR); it takes up the user's held fax jobs, those already
// held at its start first, one after another: for each the add-on's dialogs
// on the user's screen (or the hold key's window for a secure print), then
// the job is released with the answers or cancelled. It follows each
// released job to its end and tells the person how it ended.
#pragma once
#include <string>

int RunSessionAgent(const std::string& addOnDirectory);

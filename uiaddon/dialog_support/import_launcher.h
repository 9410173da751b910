// Starting the import program and reading the exchange file it leaves for
// the dialog that started it.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "fax_records.h"
#include "plat/types.h"

// The exchange file of the latest launch: exchangeDrive, "DB", hhmmss, ".TMP".
extern std::u16string exchangePath;

// The program in directory (ending in '/'): the name of string 3059 when such
// a file exists, else that name in lower case without ".EXE" (the name the
// build gives it).
std::u16string ImportProgramPath(std::u16string_view directory);
// Builds exchangePath and starts the import program of directory with it as
// its only argument: the process id, or -1. The caller, when given, is told
// with IDM_IMPORT_ENDED when the program ends.
int StartImportProgram(std::u16string_view directory, plat::Wnd caller = plat::NoWnd);
// StartImportProgram for the add-on module's own directory; a program that
// cannot be started is ignored.
void LaunchImport(plat::Wnd caller);
// Notes that the latest import gave its command; true when it left a file.
bool TakeImportAnswer();
// On IDM_IMPORT_ENDED: an import that ended without its command (it died,
// was killed, or quit) leaves its caller enabled again, its half-written
// exchange file removed, and the user told.
void ImportProgramEnded(plat::Wnd caller);

// The action gets each record read; false stops the reading.
using ImportAction = std::function<bool(const FaxRecipient&)>;
// Reads the exchange file in the layout of command (1022 name and number,
// 1028 whole entries), hands every complete record whose fields follow the
// dialogs' character rules to action and deletes the file. Never more
// records than the file holds; nothing when it is missing.
void ReadImportFile(int command, const ImportAction& action);

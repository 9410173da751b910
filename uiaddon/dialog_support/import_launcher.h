// Starting the import program and reading the exchange file it leaves for
// the dialog that started it.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "fax_records.h"

// The exchange file of the latest launch: exchangeDrive, "DB", hhmmss, ".TMP".
extern std::u16string exchangePath;

// The program in directory (ending in '/'): the name of string 3059 when such
// a file exists, else that name in lower case without ".EXE" (the name the
// build gives it).
std::u16string ImportProgramPath(std::u16string_view directory);
// Builds exchangePath and starts the import program of directory with it as
// its only argument: the process id, or -1.
int StartImportProgram(std::u16string_view directory);
// StartImportProgram for the add-on module's own directory; a program that
// cannot be started is ignored.
void LaunchImport();

// The action gets each record read; false stops the reading.
using ImportAction = std::function<bool(const FaxRecipient&)>;
// Reads the exchange file in the layout of command (1022 name and number,
// 1028 whole entries), hands every complete record whose fields follow the
// dialogs' character rules to action and deletes the file. Never more
// records than the file holds; nothing when it is missing.
void ReadImportFile(int command, const ImportAction& action);

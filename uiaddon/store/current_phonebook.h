// Choosing the current phonebook when the recipient or the phonebook dialog
// opens: the one TFD.INI names, else DEFAULT.TFD, both in the Windows
// directory.
#pragma once
#include <string>

#include "plat/types.h"

// The directory the import program's exchange file goes to, with its
// trailing separator.
extern std::u16string exchangeDrive;

// The Windows directory with its trailing separator, where exchange files go
// ("/" when it cannot be read).
std::u16string ExchangeDriveOfWindowsDirectory();

// 1 when a current phonebook has been chosen (possibly after converting an
// older file, asked with owner as parent; owner carries the duplicate list
// 1023); 0 otherwise. A default phonebook that exists but cannot be opened or
// is not a phonebook is never replaced: it stays chosen, and the validation
// that follows says what is wrong with it.
int InitCurrentPhonebook(plat::Wnd owner);

// Conversion of phonebooks of the older versions 1000 and 0000 into the
// current one. The owner dialog carries the hidden list box 1023 in which
// the conversion keeps the display lines it has seen, to drop duplicates.
#pragma once
#include <string>
#include <string_view>

#include "plat/types.h"
#include "store/phonebook_file.h"

// Asks whether to convert the file at path (version Version1000 or
// Version0000), asks for the new file's name and converts. 1 when converted:
// path then holds the new file's path. 0 when declined, cancelled or failed
// (after a message).
int AskConvertPhonebook(plat::Wnd owner, std::u16string& path, PhonebookStatus version);

// Writes the converted phonebook to newPath: Ok, NoMemory, DiskError, or
// CannotOpen when the old file cannot be opened. The old file is left as it
// is; newPath is replaced only by a complete file.
PhonebookStatus ConvertOldPhonebook(plat::Wnd owner, std::u16string_view oldPath, std::u16string_view newPath,
                                    PhonebookStatus version);

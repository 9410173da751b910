// Replacing a phonebook file by a complete new copy.
#pragma once
#include <functional>
#include <string_view>

#include "plat/system.h"
#include "store/phonebook_file.h"

// Writes the new file with `write` into a temporary file beside path (beside
// its target when path is a link, which stays) and puts it in place in one
// step. The temporary file is always created anew, and the new file takes
// the rights and group of the file it replaces. On any failure the temporary
// file is removed and the file at path is unchanged. `locked`, when given, is
// the open phonebook, which must still be the file at path.
PhonebookStatus ReplacePhonebookFile(std::u16string_view path, const plat::File* locked,
                                     const std::function<PhonebookStatus(plat::File& copy)>& write);

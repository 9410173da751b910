// Replacing a phonebook file by a complete new copy.
#pragma once
#include <functional>
#include <string_view>

#include "plat/system.h"
#include "store/phonebook_file.h"

// Writes the new file with `write` into a new file without a name beside
// path (beside its target when path is a link, which stays) and puts it in
// place in one step. The new file takes the rights and group of the file it
// replaces; a file made where there was none is the user's alone. On any
// failure nothing stays behind and the file at path is unchanged. `locked`, when given, is
// the open phonebook, which must still be the file at path.
PhonebookStatus ReplacePhonebookFile(std::u16string_view path, const plat::File* locked,
                                     const std::function<PhonebookStatus(plat::File& copy)>& write);

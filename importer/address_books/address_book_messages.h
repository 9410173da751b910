// The messages of the address-book sources, owned by the caller window.
#pragma once
#include <string_view>

#include "plat/types.h"

// The MAPI library cannot be loaded.
void ShowMapiMissing(plat::Wnd owner);
// The Windows Address Book cannot be opened; source names the chosen file
// or the default address book.
void ShowWabError(plat::Wnd owner, std::u16string_view source);
// The same for the default address book, with the file it was looked for
// in and how to point it elsewhere.
void ShowDefaultBookError(plat::Wnd owner, std::u16string_view source, std::u16string_view path);

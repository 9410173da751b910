// The messages of the main flow, owned by the caller window.
#pragma once
#include <string_view>

#include "plat/types.h"

// The message for a reader error (ReaderError), naming the source file.
void ShowReaderError(plat::Wnd owner, int error, std::u16string_view path);
// "Ingen post importeras."
void ShowNothingImported(plat::Wnd owner);
// Records were evaluated but none gave a usable fax number.
void ShowNoFaxNumbers(plat::Wnd owner);

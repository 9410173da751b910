// Groups of the phonebook: the group editor (template 107), the read-only
// member view of another group (template 700) and the glue that stores an
// edited group.
#pragma once
#include <string>
#include <string_view>

#include "export.h"
#include "plat/types.h"
#include "store/phonebook_file.h"

// Set by the caller before the editor opens (empty for a new group); the
// final name after OK.
extern std::u16string workingGroupName;
// The group record the editor built on OK, until EditGroup has stored it.
extern std::string builtGroupRecord;

// Ends with 1 (workingGroupName, builtGroupRecord and editMode hold the
// result) or 2.
PLOV_EXPORT plat::LResult EditDBGrpDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam);
// Shows the members of the group selected in the owner's list 601; ends with 2.
PLOV_EXPORT plat::LResult ShowDBGrpDlgProc(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam lParam);

// Runs the editor for the list listId of dialog and stores the group under
// oldLine (empty: a new group). Ok also when the user cancelled; the caller
// reports a failure.
PhonebookStatus EditGroup(plat::Wnd dialog, int listId, std::u16string_view oldLine);

// Shared by both group dialogs.
constexpr char16_t SingleEntryNeeded[] =
    u"Dialogrutan Enskilda egenskaper kunde inte öppnas.\n"
    u"Om du vill öppna rutan måste du välja en enskild post i listan.";
constexpr char16_t EntryPropertiesCaption[] = u"Redigera egenskaper för enskild post";

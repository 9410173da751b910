// Numbers of the import exchange between the UI add-on's dialogs and the
// import program, shared at compile time by both (the program links nothing
// of the add-on) and by the add-on's resource script.
#pragma once

// The recipient dialog's list: only that dialog has it, and the program
// limits its result to the list's 50 recipients when its caller holds it.
#define IDC_RECIPIENT_LIST 1008
// Commands the program posts to its caller once the exchange file is
// written: records of name and number, or whole recipient records.
#define IDM_IMPORT_NAME_NUMBER 1022
#define IDM_IMPORT_WHOLE_ENTRIES 1028

// Numbers of the stand-ins for the dialogs that start an import.
#pragma once

#include "../../common/import_protocol.h"

#define IDD_RECIPIENT_CALLER 900
#define IDD_PHONEBOOK_CALLER 901
// Any list but the recipient dialog's: the phonebook dialog's.
#define IDC_CALLER_OTHER_LIST 601

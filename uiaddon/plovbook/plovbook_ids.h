// Numbers of plovbook's own resources; the lists in its work window are the
// phonebook dialogs' own, which the store fills.
#pragma once

#include "../resources/plovui_ids.h"

#define IDD_WORK_WINDOW 950

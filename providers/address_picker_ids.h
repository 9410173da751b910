// Numbers of the providers' selection dialog and its controls, read by the
// resource script and by the code; each is defined here only.
#pragma once

// The numbers stand in one column, as the resource scripts have them.
// clang-format off

#define IDD_ADDRESS_PICKER          300
#define IDC_PICKER_SEARCH           301
#define IDC_PICKER_ENTRIES          302
#define IDC_PICKER_ADD              303
#define IDC_PICKER_CHOSEN_TITLE     304
#define IDC_PICKER_CHOSEN           305
#define IDC_PICKER_REMOVE           306

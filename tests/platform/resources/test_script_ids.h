// Numbers of the resource tests' script, read by plovrc through #include.
#pragma once

// The numbers stand in one column, as the resource scripts have them.
// clang-format off
#define IDD_OPTIONS   100
#define IDC_NAME      1001
#define IDC_LOGO      0x3EA
#define IDB_LOGO      200

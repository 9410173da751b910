// Numbers of the import program's dialogs, controls and strings, read by its
// resource script and by the code; each is defined here only. Controls of
// different dialogs may share a number: each name belongs to one control.
#pragma once

// The numbers stand in one column, as the resource scripts have them.
// clang-format off

// Dialog templates.
#define IDD_CONFIRM                 101
#define IDD_CSV_SELECT              102
#define IDD_FIELD_MAP               114
#define IDD_SOURCE                  116
#define IDD_WAIT                    117
#define IDD_SPEED_DIAL_SELECT       118
#define IDD_SPEED_DIAL_INFO         119

// The selection dialogs (CSV and speed dial): candidates, search and choice.
#define IDC_ADD_CHOSEN              1001
#define IDC_CHOSEN_LIST             1002
#define IDC_CANDIDATE_SEARCH        1003
#define IDC_CANDIDATE_LIST          1004
#define IDC_CHOSEN_HEADING          1005
#define IDC_SELECTION_HELP          1047
#define IDC_DELETE_CHOSEN           1049
#define IDC_SHOW_SPEED_DIAL_INFO    1050

// Confirmation.
#define IDC_FINAL_LIST              1001
#define IDC_CONFIRM_HEADING         1002
#define IDC_EVALUATED_COUNT         1003
#define IDC_REJECTED_COUNT          1004
#define IDC_VALID_COUNT             1005
#define IDC_CONFIRM_NOTE            1054
#define IDC_REJECTED_LABEL          1055

// Field mapping.
#define IDC_FIELD_LIST              1051
#define IDC_MAPPED_NAME             1052
#define IDC_MAP_NAME                1053
#define IDC_MAP_FAX                 1054
#define IDC_MAPPED_FAX              1055
#define IDC_ADD_NAME                1066
#define IDC_ADD_FAX                 1067

// Source choice.
#define IDC_SOURCE_TYPE             1056
#define IDC_AUTOMATIC_CSV           1057
#define IDC_SOURCE_HELP             1058
#define IDC_DEFAULT_WAB             1059

// Speed-dial record.
#define IDC_INFO_NAME               1060
#define IDC_INFO_NUMBER             1061
#define IDC_INFO_COMM_MODE          1062
#define IDC_INFO_SECURE             1063
#define IDC_INFO_RELAY              1064
#define IDC_INFO_FCODE              1065

// Strings: the open-file dialog's filters.
#define IDS_CSV_FILTER              1
#define IDS_WAB_FILTER              2

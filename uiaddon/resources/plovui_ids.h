// Numbers of the UI add-on's dialogs, controls, bitmaps and strings, read by
// its resource script and by the code; each is defined here only.
#pragma once

// The numbers stand in one column, as the resource scripts have them.
// clang-format off

#include "../../common/import_protocol.h"

// The command the import's caller gets when the import program has ended,
// whether or not it posted its own.
#define IDM_IMPORT_ENDED                     1029

// Dialog templates.
#define IDD_RECIPIENTS                       101
#define IDD_FAX_OPTIONS_PAGE                 102
// ShowRecipientInfo opens this template with ShowDBInfoDlgProc, after placing the record to show
// in infoEntry.
#define IDD_ENTRY                            103
// Ends with 1 when the settings are to be kept; OpenCommSettings then copies commEntry back into
// the list.
#define IDD_COMM_SETTINGS                    104
#define IDD_NEW_ENTRY                        105
#define IDD_PHONEBOOK                        106
#define IDD_GROUP                            107
#define IDD_FAX_PROMPT                       108
#define IDD_ABOUT_PAGE                       109
// Run by LookUpPhonebook with PhonebookDlgProc. workingList and workingInfo must be set up before
// it opens, and they are taken over only when it ends with 1.
#define IDD_PHONEBOOK_SELECTION              600
// IDS_HELP_FILE is 700 as well. Dialogs and strings are looked up separately, so a number has to
// be unique only within its own kind.
#define IDD_GROUP_MEMBERS                    700
#define IDD_JOB_OWNER                        1077
#define IDD_USER_ID_PASSWORD                 1088

// Bitmaps.
#define IDB_ABOUT                            101
// Bitmaps 101 and 103 share their numbers with the templates IDD_RECIPIENTS and IDD_ENTRY, which
// is allowed because the resource type is part of the lookup.
#define IDB_SEPARATOR                        103

// Recipient dialog 101.
#define IDC_RECIPIENT_NAME                   1001
#define IDC_NAME_LABEL                       1002
#define IDC_NUMBER_LABEL                     1003
#define IDC_NUMBER                           1004
// The button, not the dialog it opens, which is IDD_COMM_SETTINGS (104). Both are plain integers,
// so the compiler accepts one in place of the other; the prefix is the only guard.
#define IDC_COMM_SETTINGS                    1005
#define IDC_ADD_RECIPIENT                    1006
#define IDC_RECIPIENT_LIST_LABEL             1007
// Leads to the details only when exactly one line is selected and its recipientInfo record has
// fromPhonebook set to 1.
#define IDC_RECIPIENT_INFO                   1009
#define IDC_PHONEBOOK                        1010
#define IDC_STORE_IN_PHONEBOOK               1011
#define IDC_NEW_PHONEBOOK                    1012
#define IDC_OPEN_PHONEBOOK                   1013
#define IDC_SAVE_PHONEBOOK_AS                1014
#define IDC_CURRENT_PHONEBOOK_LABEL          1015
// Filled by ShowCurrentPhonebook, which LookUpPhonebook calls after its dialog even when that was
// cancelled.
#define IDC_CURRENT_PHONEBOOK                1016
#define IDC_RECIPIENT_HELP                   1017
#define IDC_IMPORT                           1018
// A work list for finding duplicates: StoreInPhonebook clears it, loads the phonebook's lines,
// searches them and clears it again. InitCurrentPhonebook also expects its owner to carry this
// number, so a dialog that calls it needs a list 1023.
#define IDC_SCRATCH_LIST                     1023
#define IDC_REMOVE_FROM_LIST                 1024
#define IDC_SPEED_DIAL_200_LABEL             1025
#define IDC_SPEED_DIAL_999_LABEL             1026
// A new control in this dialog must not take 1029: IDM_IMPORT_ENDED reaches the import's caller as
// a command, and commands and controls share one number range.
#define IDC_SPEED_DIAL                       1027

// Fax options page 102.
#define IDC_RESOLUTION_GROUP                 201
#define IDC_RESOLUTION_NORMAL                202
#define IDC_RESOLUTION_FINE                  203
#define IDC_RESOLUTION_SUPERFINE             204
#define IDC_RESOLUTION_ULTRAFINE             205
#define IDC_REPORT_GROUP                     206
#define IDC_REPORT_ALWAYS                    207
#define IDC_REPORT_ON_ERROR                  208
#define IDC_REPORT_NONE                      209
#define IDC_SEND_HEADER                      210
// Its description string is 1008, outside the 2000 block that holds the other descriptions for
// this page.
#define IDC_RESTORE_DEFAULTS                 211

// Entry dialog 103.
#define IDC_ENTRY_NAME                       301
#define IDC_ENTRY_COMPANY                    303
#define IDC_ENTRY_NUMBER                     305
#define IDC_ENTRY_PHONE                      307
#define IDC_ENTRY_EMAIL                      309
#define IDC_ENTRY_NOTE                       311
#define IDC_ENTRY_HELP                       312
#define IDC_ENTRY_FULL_NUMBER                313

// Communication settings 104.
#define IDC_MODE_LABEL                       401
#define IDC_MODE_LIST                        402
#define IDC_SECURE                           403
#define IDC_RELAY                            404
#define IDC_MAILBOX_ID_LABEL                 405
#define IDC_MAILBOX_ID                       406
#define IDC_MAILBOX_PASSWORD_LABEL           407
#define IDC_MAILBOX_PASSWORD                 408
#define IDC_RELAY_STATION_LABEL              409
#define IDC_RELAY_STATION                    410
#define IDC_PRINT_AT_RELAY                   411
#define IDC_DESTINATION                      412
#define IDC_DESTINATION_LIST_LABEL           413
#define IDC_DESTINATION_LIST                 414
#define IDC_ADD_DESTINATION                  415
#define IDC_REMOVE_DESTINATION               416
#define IDC_GROUP_SEND                       417
#define IDC_SINGLE_DESTINATION_LABEL         418
#define IDC_GROUP_DESTINATION_LABEL          419
#define IDC_FCODE_LABEL                      420
#define IDC_FCODE                            421
#define IDC_FCODE_PASSWORD_LABEL             422
#define IDC_FCODE_PASSWORD                   423
#define IDC_COMM_HELP                        424

// New entry 105.
#define IDC_NEW_INDIVIDUAL                   500
#define IDC_NEW_GROUP                        501

// Phonebook dialogs 106, 600, group 107 and members 700.
#define IDC_PHONEBOOK_LIST                   601
// The numbers from here to 609 serve both phonebook templates, 106 and 600. That works because a
// control number has to be unique only within one dialog, and it lets common code address either
// of them.
#define IDC_NEW_RECORD                       602
#define IDC_PROPERTIES                       603
#define IDC_SELECTED_LIST                    605
#define IDC_SEARCH                           606
#define IDC_PHONEBOOK_HELP                   607
#define IDC_ADD_TO_SELECTION                 608
#define IDC_DELETE_RECORDS                   609
#define IDC_GROUP_NAME                       701
#define IDC_GROUP_HELP                       702

// Fax prompt 108.
#define IDC_PROMPT_RECIPIENTS                800
#define IDC_PROMPT_OK                        801
// Differs from the standard IDCANCEL (2), which a dialog receives for the Esc key, so matching 802
// alone covers the button but not the key.
#define IDC_PROMPT_CANCEL                    802
#define IDC_DELAYED_SEND                     803
#define IDC_DELAY_HOUR                       804
#define IDC_DELAY_MINUTE                     805
#define IDC_PROMPT_HELP                      806

// About page 109.
#define IDC_ABOUT_TITLE                      901
#define IDC_ABOUT_VERSION                    902
#define IDC_ABOUT_COPYRIGHT                  903
#define IDC_ABOUT_DESCRIPTION                904

// Job owner 1077, user ID and password 1088.
#define IDC_JOB_OWNER                        7001
#define IDC_USER_ID                          8001
#define IDC_PASSWORD                         8002
#define IDC_CONFIRM_PASSWORD                 8003
#define IDC_USER_ID_NOTE                     8005
#define IDC_CONFIRM_NOTE                     8006
// The highest control number in this list. WM_COMMAND carries the control number in 16 bits, so
// new ones must stay at or below 65535.
#define IDC_DOCUMENT_NAME                    8009

// Strings.
#define IDS_HELP_FILE                        700
// Lies among the control numbers of dialog 101 without clashing, since strings are loaded by a
// call of their own.
#define IDS_RESTORE_DEFAULTS_DESCRIPTION     1008
#define IDS_PHONEBOOK_FILE_TYPES             1040
#define IDS_MODE_G3_AUTO                     1050
#define IDS_MODE_F4800                       1051
#define IDS_MODE_G4_AUTO                     1052
#define IDS_RESOLUTION_DESCRIPTION           2002
// The resolution strings follow the order of their controls at a distance of 1801: 202 goes with
// 2003 and 205 with 2006. Keep both runs in step when adding a choice.
#define IDS_RESOLUTION_NORMAL_DESCRIPTION    2003
#define IDS_RESOLUTION_FINE_DESCRIPTION      2004
#define IDS_RESOLUTION_SUPERFINE_DESCRIPTION 2005
#define IDS_RESOLUTION_ULTRAFINE_DESCRIPTION 2006
// From here to 2014 the distance to the controls is 1804, not 1801: 206 goes with 2010 and 210
// with 2014. One offset therefore cannot serve the whole page.
#define IDS_REPORT_DESCRIPTION               2010
#define IDS_REPORT_ALWAYS_DESCRIPTION        2011
#define IDS_REPORT_ON_ERROR_DESCRIPTION      2012
#define IDS_REPORT_NONE_DESCRIPTION          2013
#define IDS_SEND_HEADER_DESCRIPTION          2014
#define IDS_PHONEBOOK_DESCRIPTION            2015
#define IDS_ACCOUNTING_PROGRAM               3050
#define IDS_NO_DISK_SPACE                    3051
#define IDS_DISK_ERROR                       3052
#define IDS_PLEASE_WAIT                      3053
#define IDS_SECURE_PRINT_SETTINGS            3054
#define IDS_SAMPLE_PRINT_SETTINGS            3055
#define IDS_BAD_USER_ID                      3056
#define IDS_USER_ID_REQUIRED                 3057
#define IDS_IMPORT_PROGRAM                   3059
// A text, whereas IDC_CONFIRM_PASSWORD (8003) is a field of dialog 1088; the names differ by a
// single letter.
#define IDS_CONFIRM_PASSWORD                 3061
#define IDS_PASSWORD_NOT_CONFIRMED           3062
#define IDS_PASSWORD_CONFIRM_ERROR           3063
#define IDS_PASSWORDS_DIFFER                 3064
#define IDS_MANUAL_TRAY                      3065
#define IDS_MANUAL_TRAY_NOTE                 3066

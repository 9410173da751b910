// The numbers of the host's own settings page, read by its resource script
// and its code.
#pragma once

#define IDD_OUTPUT_PAGE 210
#define IDC_OUTPUT_GROUP 211
#define IDC_MODE_NORMAL 212
#define IDC_MODE_SECURE 213
#define IDC_MODE_SAMPLE 214
#define IDC_MODE_FAX 215
#define IDC_SHOWN_USER_ID 216
#define IDC_SHOWN_DOCUMENT_NAME 217
#define IDC_USER_ID_SETTINGS 218

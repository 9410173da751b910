// The numbers of the host's hold key window, read by its resource script
// and its code.
#pragma once

#define IDD_HOLD_KEY 200
#define IDC_HOLD_KEY 201

// The confirmation of a fax job at its first page: the recipient dialog,
// then the fax prompt; only when both end with OK does the job's
// FaxSendSettings receive the recipients and the delayed-send choice.
#pragma once
#include "host_records.h"
#include "plat/dialog.h"
#include "plat/types.h"

// 1 when the user confirmed, 0 otherwise (FaxSendSettings then unchanged).
int ConfirmFaxJob(plat::Wnd owner, HostContext* context, void* jobData);

// The procedure run with template 101; without one no recipients can be
// chosen and every fax job is refused.
extern plat::DialogProc recipientDialogProc;

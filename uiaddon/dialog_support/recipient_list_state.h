// What the recipient dialog shares with the fax confirmation (the job's
// recipients and the printer settings of the job being confirmed) and with
// the phonebook dialog (the selection list).
#pragma once
#include "fax_records.h"
#include "host_records.h"
#include "store/phonebook_info.h"

// The recipients of the job, in list order; emptied each time the recipient
// dialog opens, copied into the job once the fax prompt is confirmed.
extern RecipientList recipientList;
// Set by ConfirmFaxJob before the recipient dialog opens; the dialog reads
// the G4 and speed-dial fields.
extern const HostPrinterSettings* hostPrinterSettings;

// The selection list handed to the phonebook dialog and filled by the
// import reader; workingInfo stands beside it while the phonebook dialog is
// open.
extern RecipientList workingList;
extern PhonebookInfo* workingInfo;

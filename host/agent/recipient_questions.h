// The questions of a held fax job, asked by the UI add-on's own dialogs
// exactly as at print time (recipient dialog with phonebook, import and
// communication settings, then the fax prompt with delayed sending), only
// without the document: the add-on's events of the job's start and first
// page run on a job of the user's own settings, and what the add-on handed
// back is the answer. The job's title stands in the prompt's caption.
#pragma once
#include <optional>
#include <string>

#include "addon_table.h"
#include "fax_records.h"
#include "recipients/recipient_request.h"

// The confirmed recipients and delayed send; nothing when the person
// cancelled (or nobody answered), with the reason in `error`.
std::optional<FaxSendSettings> AskFaxRecipients(const AddOnTable* ui, const std::string& title, std::string& error);

// What the dialogs left, as the requests the queue's filter types into the
// same dialogs again (a speed dial stays a speed dial).
FaxRequest RequestOf(const FaxSendSettings& send);

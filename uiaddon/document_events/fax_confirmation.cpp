#include "document_events/fax_confirmation.h"

#include <cstring>

#include "addon_lookup.h"
#include "dialog_support/recipient_list_state.h"
#include "document_events/fax_prompt_dialog.h"
#include "fax_records.h"
#include "frame/module_instance.h"
#include "recipient_dialog/recipient_dialog.h"
#include "resources/plovui_ids.h"

plat::DialogProc recipientDialogProc = &RecipientDlgProc;

namespace {}  // namespace

int ConfirmFaxJob(plat::Wnd owner, HostContext* context, void* jobData) {
  const auto* job = static_cast<const HostJobData*>(jobData);
  // Points into the caller's job data, so it is valid no longer than that buffer. The caller has
  // checked the offset's bounds.
  hostPrinterSettings = RecordAt<const HostPrinterSettings>(jobData, job->printerSettingsOffset);
  if (!recipientDialogProc) return 0;
  // A dialog that cannot be created (-1) refuses the job like a cancel.
  if (plat::DialogBoxParam(moduleInstance, IDD_RECIPIENTS, owner, recipientDialogProc, 0) != 1) return 0;
  if (plat::DialogBoxParam(moduleInstance, IDD_FAX_PROMPT, owner, FaxPromptDlgProc, 0) != 1) return 0;

  const ModuleControlBlock* block = GetFaxAddonMCB(context);
  if (!block) return 0;
  auto* send = RecordAt<FaxSendSettings>(jobData, block->recordCOffset);
  std::memcpy(&send->recipients, &recipientList, sizeof recipientList);
  send->delayedSend = delayedSend;
  // Hour and minute can be nonzero while delayedSend is 0, because unticking the box does not
  // reset them.
  send->sendHour = delayedSendHour;
  send->sendMinute = delayedSendMinute;
  return 1;
}

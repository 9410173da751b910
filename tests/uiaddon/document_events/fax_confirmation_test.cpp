/*
 * Runs the confirmation of a fax job on its own, without the document event hook or a monitor.
 * ConfirmFaxJob opens the recipient dialog and then the fax prompt, and writes the choices into
 * the job's FaxSendSettings only when both end with OK. The tests fill that record with a pattern
 * beforehand, so a refused job can be shown to be unchanged byte for byte. The recipients travel
 * through the global recipientList, and the recipient dialog is swapped through
 * recipientDialogProc.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "dialog_support/recipient_list_state.h"
#include "document_events/fax_confirmation.h"
#include "document_events/fax_prompt_dialog.h"
#include "frame/addon_entry.h"
#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/window.h"
#include "resources/plovui_ids.h"
#include "support/fax_recipient.h"
#include "support/test_program.h"
#include "support/user_scope.h"

namespace {

constexpr int RecipientDialog = IDD_RECIPIENTS, FaxPrompt = IDD_FAX_PROMPT;
constexpr int SettingsOffset = 1812;
// The send settings are the last record, so the job data ends where they end.
constexpr int SendOffset = SettingsOffset + static_cast<int>(sizeof(HostPrinterSettings));
constexpr unsigned char Untouched = 0x5A;

// Stands in for the recipient dialog: one recipient, OK ends with 1.
plat::LResult PickOneRecipient(plat::Wnd dialog, unsigned msg, plat::WParam wParam, plat::LParam) {
  if (msg == plat::WM_INITDIALOG) {
    recipientList = {};
    recipientList.count = 1;
    recipientList.entries[0] = MakeRecipient("Anna", "123");
    return 1;
  }
  if (msg == plat::WM_COMMAND && (plat::LoWord(wParam) == plat::IDOK || plat::LoWord(wParam) == plat::IDCANCEL)) {
    // A result of 0 stops the confirmation before the prompt is opened.
    plat::EndDialog(dialog, plat::LoWord(wParam) == plat::IDOK ? 1 : 0);
    return 1;
  }
  return 0;
}

// A job as the host hands it over: the fax add-on's block, the printer
// settings, and FaxSendSettings filled with a pattern that shows any write.
struct Job {
  std::unique_ptr<HostContext, decltype(&std::free)> context{nullptr, &std::free};
  std::vector<unsigned char> data = std::vector<unsigned char>(SendOffset + sizeof(FaxSendSettings), 0);
  Job() {
    // Room for the context and one control block, all zero except for what is set below.
    context.reset(static_cast<HostContext*>(std::calloc(1, sizeof(HostContext) + sizeof(ModuleControlBlock))));
    context->blockCount = 1;
    context->blocks[0].table = GetFuncTable();
    context->blocks[0].recordCOffset = SendOffset;
    reinterpret_cast<HostJobData*>(data.data())->printerSettingsOffset = SettingsOffset;
    std::memset(data.data() + SendOffset, Untouched, sizeof(FaxSendSettings));
  }
  const FaxSendSettings& send() const { return *reinterpret_cast<const FaxSendSettings*>(data.data() + SendOffset); }
  // Checks from SendOffset to the end of the data, which is exactly the FaxSendSettings record.
  bool untouched() const {
    for (std::size_t i = SendOffset; i < data.size(); ++i)
      if (data[i] != Untouched) return false;
    return true;
  }
};

class ConfirmFax : public ::testing::Test {
 protected:
  ConfirmFax() { DllInitialize(TestProgram(), ProcessAttach, nullptr); }
  ~ConfirmFax() override { recipientDialogProc = savedProc; }

  // Initialised before the constructor body and put back by the destructor, so tests may replace
  // the procedure freely.
  const plat::DialogProc savedProc = recipientDialogProc;
  plat::StepUser user;
  UserScope scope{user};
};

TEST_F(ConfirmFax, WritesTheJobOnlyAfterBothDialogsEndWithOk) {
  struct Case {
    int recipientButton, promptButton;  // 0: that dialog is not reached
    int result;
    std::vector<int> dialogs;
  };
  // The expected dialogs also fix the order: cancelling the first means the prompt never appears,
  // and the prompt can still refuse the job after recipients were chosen.
  const Case cases[] = {
      {plat::IDCANCEL, 0, 0, {RecipientDialog}},
      {plat::IDOK, IDC_PROMPT_CANCEL, 0, {RecipientDialog, FaxPrompt}},
      {plat::IDOK, IDC_PROMPT_OK, 1, {RecipientDialog, FaxPrompt}},
  };
  recipientDialogProc = PickOneRecipient;
  for (const Case& c : cases) {
    // The journal gathers dialogs across cases, so it is emptied to compare this case alone.
    plat::TheJournal().clear();
    Job job;
    user.onDialog(RecipientDialog, [&](plat::Wnd d) { plat::user::Click(d, c.recipientButton); });
    if (c.promptButton) {
      user.onDialog(FaxPrompt, [&](plat::Wnd d) {
        // The delay is filled in even when the prompt is then cancelled, so that case shows that
        // entered values are dropped too.
        plat::user::Click(d, IDC_DELAYED_SEND);
        plat::user::ClearText(d, IDC_DELAY_HOUR);
        plat::user::Type(d, IDC_DELAY_HOUR, u"7");
        plat::user::Click(d, c.promptButton);
      });
    }
    EXPECT_EQ(ConfirmFaxJob(plat::NoWnd, job.context.get(), job.data.data()), c.result);
    EXPECT_EQ(plat::TheJournal().dialogsOpened, c.dialogs);
    // The global points into the job data itself rather than at a copy, and is set for refused
    // jobs as well. It is good only while that data lives.
    EXPECT_EQ(hostPrinterSettings, reinterpret_cast<const HostPrinterSettings*>(job.data.data() + SettingsOffset));
    if (c.result == 0) {
      EXPECT_TRUE(job.untouched());
      continue;
    }
    EXPECT_EQ(job.send().delayedSend, 1);
    EXPECT_EQ(job.send().sendHour, 7);
    EXPECT_EQ(job.send().sendMinute, 0);
    // The whole list is compared, including the unused entries behind the count.
    EXPECT_EQ(std::memcmp(&job.send().recipients, &recipientList, sizeof(RecipientList)), 0);
    EXPECT_STREQ(job.send().recipients.entries[0].faxNumber, "123");
  }
}

TEST_F(ConfirmFax, WithoutARecipientDialogTheJobIsRefused) {
  // With no procedure to run, the answer is the same 0 as for a cancelled dialog, and the prompt
  // is not opened either.
  recipientDialogProc = nullptr;
  Job job;
  EXPECT_EQ(ConfirmFaxJob(plat::NoWnd, job.context.get(), job.data.data()), 0);
  EXPECT_TRUE(plat::TheJournal().dialogsOpened.empty());
  EXPECT_TRUE(job.untouched());
}

}  // namespace

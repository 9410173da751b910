// The user the host puts in front of the fax dialogs when the command line
// names the recipients: it types each request into the recipient dialog,
// the communication settings dialog, the phonebook dialog and the fax
// confirmation as a person would, so every rule of those dialogs applies.
// A message box, a character a filter removes or a dialog it does not
// expect refuses the job: the reason is kept and the dialogs are cancelled.
#pragma once
#include <string>
#include <vector>

#include "plat/agent.h"
#include "recipients/recipient_request.h"

class RecipientAgent : public plat::UserAgent {
 public:
  explicit RecipientAgent(const FaxRequest& request) : request_(request) {}

  bool act(plat::Wnd dialog) override;
  std::optional<int> answer(const plat::MessageBoxRecord& box) override;
  FileAnswer chooseFile(const plat::FileDialogRequest& request) override;
  void unanswered(const std::string& what) override;

  // Why the job was refused, in Swedish, in order; empty when all was taken.
  const std::vector<std::string>& refusals() const { return refusals_; }
  // The recipient list as the dialog showed it when it was confirmed.
  const std::vector<std::u16string>& confirmedLines() const { return lines_; }

 private:
  void fillRecipientDialog(plat::Wnd dialog);
  void addRecipient(plat::Wnd dialog, const RecipientRequest& recipient);
  void fillCommDialog(plat::Wnd dialog, const CommRequest& comm);
  void fillPhonebookDialog(plat::Wnd dialog, const RecipientRequest& recipient);
  void fillConfirmation(plat::Wnd dialog);
  // Types `text` into an edit field one character at a time; false (and a
  // refusal naming `option`) when the field's filter or limit drops one.
  bool typeInto(plat::Wnd dialog, int id, const std::string& text, const std::string& option, bool secret = false);
  bool refuse(const std::string& why);

  const FaxRequest& request_;
  const RecipientRequest* current_ = nullptr;  // the request a nested dialog belongs to
  bool phonebookOpened_ = false;
  std::vector<plat::Wnd> filled_;  // the dialogs already answered
  std::vector<std::string> refusals_;
  std::vector<std::u16string> lines_;
};

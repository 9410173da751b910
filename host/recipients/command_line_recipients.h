// A fax job whose recipients come from the command line: while an instance
// lives, a RecipientAgent answers the fax dialogs instead of the process's
// user (so no user script and no screen is asked), and the current
// phonebook is left as it was even when the entries came from another file.
#pragma once
#include <optional>
#include <string>

#include "job/print_job.h"
#include "plat/agent.h"
#include "recipients/recipient_agent.h"
#include "recipients/recipient_request.h"
#include "secrets/secret_line.h"

// Reads the passwords the request names by file into its settings. False,
// with a message that never holds a password, when one cannot be read.
bool ReadRecipientSecrets(FaxRequest& request, const StandardInput& input, std::string& error);

// Wipes the passwords read into the request.
void WipeRecipientSecrets(FaxRequest& request);

class CommandLineRecipients {
 public:
  explicit CommandLineRecipients(const FaxRequest& request);
  ~CommandLineRecipients();
  CommandLineRecipients(const CommandLineRecipients&) = delete;
  CommandLineRecipients& operator=(const CommandLineRecipients&) = delete;

  const RecipientAgent& agent() const { return agent_; }
  // Puts TFD.INI back as it was before the job, when --phonebook changed it.
  // False, saying why in `error`, when it cannot be put back.
  bool restorePhonebookChoice(std::string& error);

 private:
  RecipientAgent agent_;
  plat::UserAgent* previous_;
  std::string phonebookChoicePath_;             // TFD.INI, when --phonebook may change it
  std::optional<std::string> phonebookChoice_;  // TFD.INI's bytes, nothing when it did not exist
};

// A job run with the request's recipients answering its fax dialogs (an
// empty request: run as it stands). `refusals` holds the dialogs' messages
// for refused recipients, and then there is no job; `shown` the list lines
// the dialog confirmed.
struct RecipientsJob {
  std::optional<PrintedJob> job;
  std::vector<std::string> refusals;
  std::vector<std::u16string> shown;
};
RecipientsJob RunJobWithRecipients(const std::vector<const AddOnTable*>& addOns, const PrintJobRequest& request,
                                   DocumentRender& render, const FaxRequest& fax, std::string& error);

// The address lines the device gets, one per recipient, read from the job's PJL header.
std::vector<std::string> FaxAddressLines(std::string_view job);

// The address line with the passwords it carries (the mailbox code after the
// mailbox's four digits, the F-code password) shown as asterisks.
std::string MaskedAddressLine(std::string_view line);

/*
 * Runs a print job whose fax recipients come from the command line instead of from dialogs. While
 * the job runs, a CommandLineRecipients object stands in as the process's user agent; afterwards
 * its refusals and confirmed lines are collected, and the phonebook choice is put back.
 * ReadRecipientSecrets fills in the passwords the request names files for, and
 * WipeRecipientSecrets clears them. The last helpers take the address lines out of a finished job
 * and mask parts of them for display.
 */
#include "recipients/command_line_recipients.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "driver/host_settings.h"
#include "plat/system.h"
#include "secrets/secret_scope.h"

namespace {

constexpr const char* PhonebookChoiceFile = "TFD.INI";

// A file that cannot be opened gives nothing, an empty one an empty string; restorePhonebookChoice
// removes the file in the first case and writes it back in the second.
std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ReadPassword(const std::optional<std::string>& file, std::string& password, const StandardInput& input,
                  const std::string& what, std::string& error) {
  // Without a file the password keeps the value it had, and that counts as success.
  if (!file) return true;
  std::optional<std::string> line = ReadSecretLine(*file, input, what + ": ", error);
  if (!line) {
    error = what + ": " + error;
    return false;
  }
  password = std::move(*line);
  return true;
}

}  // namespace

// Stops at the first password that cannot be read. Those already read stay in the request, so
// wiping is needed after a failure too.
bool ReadRecipientSecrets(FaxRequest& request, const StandardInput& input, std::string& error) {
  for (RecipientRequest& recipient : request.recipients) {
    if (!recipient.comm) continue;
    CommRequest& comm = *recipient.comm;
    if (!ReadPassword(comm.fCodePasswordFile, comm.fCodePassword, input, "F-kodens lösenord", error) ||
        !ReadPassword(comm.mailboxPasswordFile, comm.mailboxPassword, input, "Lösenord till brevlåda", error)) {
      return false;
    }
  }
  return true;
}

void WipeRecipientSecrets(FaxRequest& request) {
  for (RecipientRequest& recipient : request.recipients) {
    if (!recipient.comm) continue;
    WipeSecret(recipient.comm->fCodePassword);
    WipeSecret(recipient.comm->mailboxPassword);
  }
}

CommandLineRecipients::CommandLineRecipients(const FaxRequest& request)
    : agent_(request), previous_(plat::GetUserAgent()) {
  // The choice is recorded before the agent is installed, and so before the job can open another
  // phonebook. An empty path means there is nothing to restore.
  if (request.phonebook) phonebookChoicePath_ = SettingsFilePath(PhonebookChoiceFile);
  if (!phonebookChoicePath_.empty()) phonebookChoice_ = ReadWhole(phonebookChoicePath_);
  plat::SetUserAgent(&agent_);
}

// Gives back the agent only. Restoring the phonebook is a separate call because it can fail and
// has a message to return.
CommandLineRecipients::~CommandLineRecipients() { plat::SetUserAgent(previous_); }

bool CommandLineRecipients::restorePhonebookChoice(std::string& error) {
  // Another phonebook opened for this job's entries stays a choice of this job only.
  if (phonebookChoicePath_.empty()) return true;
  // Also true when the file was missing before and still is.
  if (ReadWhole(phonebookChoicePath_) == phonebookChoice_) return true;
  std::error_code failed;
  if (!phonebookChoice_) {
    // remove returns false without an error when the file is already gone, which is the wanted
    // state.
    if (std::filesystem::remove(phonebookChoicePath_, failed) || !failed) return true;
  } else {
    // Put back whole, so the next job never finds it empty.
    plat::NewFile file(phonebookChoicePath_, 0600);
    if (file.isOpen() && file.file().write(phonebookChoice_->data(), static_cast<long>(phonebookChoice_->size())) &&
        file.putInPlace()) {
      return true;
    }
  }
  error = phonebookChoicePath_ + ": den aktuella faxboken kunde inte återställas";
  return false;
}

std::vector<std::string> FaxAddressLines(std::string_view job) {
  constexpr std::string_view Command = "@PJL TELRIN FAXNUM = ";
  constexpr std::string_view Pages = "@PJL ENTER LANGUAGE";
  // Ends at the first language switch, so the same words inside the document's data are not taken
  // for an address. Without a switch the whole job is searched.
  const std::string_view header = job.substr(0, job.find(Pages));
  std::vector<std::string> lines;
  for (auto at = header.find(Command); at != std::string_view::npos; at = header.find(Command, at)) {
    at += Command.size();
    // A last line without a break is taken to the end, as substr cuts the oversized count.
    lines.emplace_back(header.substr(at, header.find('\n', at) - at));
  }
  return lines;
}

std::string MaskedAddressLine(std::string_view line) {
  // '{' never stands in a number: each one opens a group, named by its first character.
  std::string masked(line);
  for (auto open = masked.find('{'); open != std::string::npos; open = masked.find('{', open + 1)) {
    const auto close = masked.find('}', open);
    if (close == std::string::npos) break;
    // Group 4 keeps four characters after its digit, group 6 none, and other groups are shown
    // whole: "{41234abcd}" becomes "{41234****}" and "{6abc}" becomes "{6***}".
    const std::size_t secretFrom = masked[open + 1] == '4' ? open + 6 : masked[open + 1] == '6' ? open + 2 : close;
    for (std::size_t i = secretFrom; i < close; ++i) masked[i] = '*';
  }
  return masked;
}

RecipientsJob RunJobWithRecipients(const std::vector<const AddOnTable*>& addOns, const PrintJobRequest& request,
                                   DocumentRender& render, const FaxRequest& fax, std::string& error) {
  RecipientsJob result;
  if (fax.empty()) {
    result.job = RunPrintJob(addOns, request, render, error);
    return result;
  }
  // Must live until the restore below; its destructor then gives back the previous agent on
  // return.
  CommandLineRecipients recipients(fax);
  result.job = RunPrintJob(addOns, request, render, error);
  result.refusals = recipients.agent().refusals();
  result.shown = recipients.agent().confirmedLines();
  // One refused recipient drops the whole job, even if it was produced; the reasons are in
  // refusals.
  if (!result.refusals.empty()) result.job.reset();
  // Tried even when the job failed, and a failure here replaces the earlier message in error.
  if (!recipients.restorePhonebookChoice(error)) result.job.reset();
  return result;
}

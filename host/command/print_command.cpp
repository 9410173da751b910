#include "command/print_command.h"

#include <cstdlib>

#include "command/device_user.h"
#include "command/hold_key_window.h"
#include "host_records.h"
#include "job/device_connection.h"
#include "job/job_file.h"
#include "job/print_job.h"
#include "plat/screen.h"
#include "plat/text.h"
#include "queue/print_queue.h"
#include "recipients/command_line_recipients.h"
#include "secrets/hold_key.h"
#include "secrets/secret_scope.h"

namespace {

int Fail(std::ostream& messages, const std::string& error) {
  messages << "plovhost: " << error << "\n";
  return 1;
}

// Another program changed the document while its pages went out: what
// went out is not the document, though nothing can take it back.
std::string ChangedWhileSent(const std::string& document) {
  return document + ": filen ändrades medan jobbet skickades; det som skickades är inte dokumentet";
}

std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// One line per recipient as the device gets it, with the line the dialog
// showed for it when the recipients came from the command line.
void ReportRecipients(std::ostream& report, const std::string& job, const std::vector<std::u16string>& shown) {
  const std::vector<std::string> lines = FaxAddressLines(job);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    report << "fax till " << MaskedAddressLine(lines[i]);
    if (i >= shown.size()) {
      report << "\n";
      continue;
    }
    // A recipient without a name: its line starts with the blank before "<".
    const std::u16string_view line = std::u16string_view(shown[i]).substr(shown[i].starts_with(u' ') ? 1 : 0);
    report << " (" << plat::ToUtf8(line) << ")\n";
  }
}

}  // namespace

int RunPrintCommand(const PrintOptions& options, const std::vector<const AddOnTable*>& addOns, std::istream& in,
                    std::ostream& out, std::ostream& messages, int terminal) {
  return RunPrintCommand(
      options, [&](std::string&) { return std::optional(addOns); }, in, out, messages, terminal);
}

int RunPrintCommand(const PrintOptions& options, const AddOnLoader& loadAddOns, std::istream& in, std::ostream& out,
                    std::ostream& messages, int terminal) {
  std::string error;
  std::optional<HostSettings> settings = LoadHostSettings(error);
  if (!settings) return Fail(messages, error);
  const bool recipientOptions = !options.fax.empty();
  if (recipientOptions) settings->job.outputMode = OutputModeFax;
  for (const std::string& assignment : options.settings) {
    if (!ApplySetting(*settings, assignment, error)) return Fail(messages, error);
  }
  if (recipientOptions && settings->job.outputMode != OutputModeFax) {
    return Fail(messages, "mottagarna hör bara till ett faxjobb (OutputMode=3)");
  }

  TakeJobUser(settings->job, CurrentUserName());

  const StandardInput input{in, terminal, &messages};
  PrintJobRequest request;
  const bool secure = settings->job.outputMode == OutputModeSecure;
  // At a terminal the key may be typed; from a pipe or a file it must be asked for.
  const std::string holdKeyFile = options.holdKeyFile.empty() && secure && terminal >= 0 ? "-" : options.holdKeyFile;
  if (secure && holdKeyFile.empty() && !plat::PersonAtScreen()) {
    return Fail(messages,
                "säker utskrift kräver en kod: ange --hold-key-file FIL, eller --hold-key-file - "
                "för standardinmatningen");
  }
  if (!secure && !holdKeyFile.empty()) {
    return Fail(messages, "en kod hör bara till säker utskrift (OutputMode=1)");
  }
  request.input = options.input;
  request.documentName = plat::FromUtf8(options.documentName.value_or(FileName(options.input)));
  request.settings = std::move(*settings);
  request.color = options.color;
  request.collate = options.collate;
  // The document is rendered while the add-ons load and the questions are asked.
  DocumentRender render(RenderRequestOf(request));
  const std::optional<std::vector<const AddOnTable*>> addOns = loadAddOns(error);
  if (!addOns) return Fail(messages, error);
  // The hold key and the recipients' passwords are kept out of core dumps
  // and other processes' reach, and wiped when the job is out.
  const SecretScope secrets;
  if (secure) {
    // Without a file or a terminal, the person at the screen types it in a window.
    std::optional<std::string> key =
        holdKeyFile.empty() ? AskHoldKeyInWindow(error) : ReadHoldKey(holdKeyFile, input, error);
    if (!key) return Fail(messages, error);
    request.holdKey = std::move(*key);
  }
  FaxRequest fax = options.fax;
  if (!ReadRecipientSecrets(fax, input, error)) return Fail(messages, error);

  RecipientsJob run = RunJobWithRecipients(*addOns, request, render, fax, error);
  WipeSecret(request.holdKey);
  WipeRecipientSecrets(fax);
  for (const std::string& refusal : run.refusals) Fail(messages, refusal);
  if (!run.refusals.empty()) return Fail(messages, "inget faxjobb skapades");
  std::optional<PrintedJob>& job = run.job;
  const std::vector<std::u16string>& shown = run.shown;
  if (!job) return Fail(messages, error);
  // The header holds the key and the passwords: wiped once it is out.
  struct HeadWipe {
    std::string& head;
    ~HeadWipe() { WipeSecret(head); }
  } const wipe{job->head};

  // With "-o -" standard output is the job itself: the report goes with the messages.
  std::ostream& report = !options.device && options.output == "-" ? messages : out;
  ReportRecipients(report, job->head, shown);
  // What the device prints: every copy's pages.
  const int printed = job->pages * job->copies;
  const std::string pages = std::to_string(printed) + (printed == 1 ? " sida" : " sidor");
  if (!options.queue.empty()) {
    const std::optional<int> id =
        SendJobToQueue(options.queue, plat::ToUtf8(request.documentName), job->parts(), error);
    if (!id) return Fail(messages, error);
    if (job->documentChanged()) return Fail(messages, ChangedWhileSent(options.input));
    report << "begäran-id är " << options.queue << "-" << *id << " (" << pages << ", " << job->size() << " byte)\n";
  } else if (options.device) {
    if (!SendJobToDevice(*options.device, job->parts(), error)) return Fail(messages, error);
    if (job->documentChanged()) return Fail(messages, ChangedWhileSent(options.input));
    report << pages << " skickades till " << options.device->host << ":" << options.device->port << "\n";
  } else if (options.output == "-") {
    if (!WriteJob(out, *job)) {
      return Fail(messages, "jobbet kunde inte skrivas till standardutmatningen");
    }
    if (job->documentChanged()) return Fail(messages, ChangedWhileSent(options.input));
  } else {
    if (!WriteJobFile(options.output, *job, error)) return Fail(messages, error);
    report << "begäran-id är " << options.output << " (" << pages << ", " << job->size() << " byte)\n";
  }
  return 0;
}

// The module's entry: plovhost agent, jobs, release and cancel.
#include <unistd.h>

#include <iostream>
#include <optional>

#include "agent/agent_module.h"
#include "agent/held_jobs.h"
#include "agent/recipient_questions.h"
#include "agent/release_attributes.h"
#include "agent/session_agent.h"
#include "driver/addon_library.h"
#include "plat/standard_options.h"
#include "recipients/command_line_recipients.h"
#include "secrets/hold_key.h"

namespace {

constexpr const char* ReleaseHelp =
    "användning: plovhost release JOBB (mottagare... | --hold-key-file FIL|-)\n"
    "Släpper ett faxjobb som väntar på mottagare, eller en säker utskrift som väntar på sin kod.\n"
    "JOBB är jobbets nummer eller begäran-id (KÖ-NUMMER) som plovhost jobs visar.\n";

int Fail(const std::string& command, const std::string& error) {
  std::cerr << "plovhost " << command << ": " << error << "\n";
  return 1;
}

int WrongUsage(const std::string& error) {
  std::cerr << "plovhost: " << error << "\n" << AgentUsage;
  return plat::UsageStatus;
}

// "12" or "Fax-12".
std::optional<int> JobNumber(const std::string& text) {
  // Takes the text after the last dash, so Fax-Kontor-12 gives 12; without a dash npos + 1 is 0
  // and the whole text counts. The queue name is not looked at.
  const std::string digits = text.substr(text.rfind('-') + 1);
  // Nine digits at most keep stoi within an int: 999999999 still fits. A text ending in a dash
  // leaves nothing and is refused.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return {};
  return std::stoi(digits);
}

std::string Waits(HoldReason reason) {
  return reason == HoldReason::Recipients ? "väntar på mottagare" : "väntar på koden för säker utskrift";
}

// The caller's held job of that number, or nothing with a message.
std::optional<HeldJob> FindHeldJob(Scheduler& scheduler, int id, std::string& error) {
  // Searches the caller's own held jobs, so the number of another user's job, or of one already
  // released, gets the same answer as an unknown number.
  const std::optional<std::vector<HeldJob>> jobs = scheduler.heldJobs(error);
  if (!jobs) return std::nullopt;
  for (const HeldJob& job : *jobs) {
    if (job.id == id) return job;
  }
  error = "du har inget jobb " + std::to_string(id) + " som väntar";
  return std::nullopt;
}

int ListJobs() {
  std::string error;
  const std::unique_ptr<Scheduler> scheduler = Scheduler::connect(error);
  if (!scheduler) return Fail("jobs", error);
  const std::optional<std::vector<HeldJob>> jobs = scheduler->heldJobs(error);
  if (!jobs) return Fail("jobs", error);
  for (const HeldJob& job : *jobs) {
    // The first column is the queue and number in the form that JobNumber takes back in release
    // and cancel.
    std::cout << job.queue << "-" << job.id << "\t" << job.title << "\t" << Waits(job.reason) << "\n";
  }
  return 0;
}

int CancelJob(const std::vector<std::string>& args) {
  if (args.size() != 2) return WrongUsage("plovhost cancel JOBB");
  const std::optional<int> id = JobNumber(args[1]);
  if (!id) return WrongUsage("JOBB: ett jobbnummer väntades, inte \"" + args[1] + "\"");
  std::string error;
  const std::unique_ptr<Scheduler> scheduler = Scheduler::connect(error);
  if (!scheduler) return Fail("cancel", error);
  const std::optional<HeldJob> job = FindHeldJob(*scheduler, *id, error);
  // The lookup comes first, so only a job that waits for the caller is cancelled. Whichever of the
  // two steps fails has left its message in error.
  if (!job || !scheduler->cancel(job->id, "borttaget med plovhost cancel", error)) return Fail("cancel", error);
  std::cout << job->queue << "-" << job->id << " togs bort\n";
  return 0;
}

// The release's recipients typed into the add-on's dialogs here, in the
// user's own session (phonebook and settings), then sent with the job.
std::optional<JobAttributes> RecipientsFromCommandLine(const std::vector<std::string>& args, const HeldJob& job,
                                                       const std::string& addOnDirectory, std::string& error) {
  FaxRequest request;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (TakeRecipientOption(args, i, request, error) == RecipientOption::Taken) continue;
    // An option refused with a reason keeps that message; only a word left without one is called
    // unknown.
    if (error.empty()) error = "okänt val \"" + args[i] + "\"";
    return std::nullopt;
  }
  if (request.recipients.empty() && request.delay) error = "ange minst en mottagare";
  // The request is checked before the secrets are read, so nobody is asked for a code for a
  // request that fails anyway.
  if (!error.empty() || !CheckFaxRequest(request, error)) return std::nullopt;
  const StandardInput input{std::cin, isatty(STDIN_FILENO) ? STDIN_FILENO : -1, &std::cerr};
  if (!ReadRecipientSecrets(request, input, error)) return std::nullopt;
  // The file name is joined on directly, so addOnDirectory has to end with a slash.
  std::optional<AddOnLibrary> ui = LoadAddOnLibrary(addOnDirectory + "plovui.so", error);
  if (!ui) return std::nullopt;
  // Made before the recipients are asked for and kept until afterwards, when its agent is asked
  // what was refused.
  const CommandLineRecipients typed(request);
  const std::optional<FaxSendSettings> send = AskFaxRecipients(ui->table, job.title, error);
  // Refusals count before the dialogs' result: even if settings came back the job stays held, and
  // error holds each refusal on a line of its own.
  if (!typed.agent().refusals().empty()) {
    error.clear();
    for (const std::string& refusal : typed.agent().refusals()) error += (error.empty() ? "" : "\n") + refusal;
    return std::nullopt;
  }
  if (!send) return std::nullopt;
  return RecipientAttributes(RequestOf(*send));
}

int ReleaseJob(const std::vector<std::string>& args, const std::string& addOnDirectory) {
  // Answered before the scheduler is contacted, so the help works without one.
  if (args.size() == 2 && args[1] == "--help") {
    std::cout << ReleaseHelp << RecipientUsage;
    return 0;
  }
  if (args.size() < 3) return WrongUsage("plovhost release JOBB: ange mottagarna eller --hold-key-file");
  const std::optional<int> id = JobNumber(args[1]);
  if (!id) return WrongUsage("JOBB: ett jobbnummer väntades, inte \"" + args[1] + "\"");
  std::string error;
  const std::unique_ptr<Scheduler> scheduler = Scheduler::connect(error);
  if (!scheduler) return Fail("release", error);
  const std::optional<HeldJob> job = FindHeldJob(*scheduler, *id, error);
  if (!job) return Fail("release", error);
  std::optional<JobAttributes> attributes;
  // What the job waits for decides which arguments are valid, so the job must be found before they
  // can be judged.
  if (job->reason == HoldReason::HoldKey) {
    if (args.size() != 4 || args[2] != "--hold-key-file") {
      return WrongUsage("jobbet är en säker utskrift: ange --hold-key-file FIL eller --hold-key-file -");
    }
    const StandardInput input{std::cin, isatty(STDIN_FILENO) ? STDIN_FILENO : -1, &std::cerr};
    const std::optional<std::string> key = ReadHoldKey(args[3], input, error);
    // Without a key, attributes stays empty, and the test below reports the error and leaves the
    // job held.
    if (key) attributes = HoldKeyAttributes(*key);
  } else {
    attributes = RecipientsFromCommandLine(args, *job, addOnDirectory, error);
  }
  if (!attributes || !scheduler->release(job->id, *attributes, error)) return Fail("release", error);
  std::cout << job->queue << "-" << job->id << " släpptes\n";
  return 0;
}

}  // namespace

// Found by name, so it must keep its C linkage, its visibility and the spelling in
// AgentModuleEntry. The loader casts the address without a check, so the parameters and the result
// must also match AgentModuleCommand.
extern "C" __attribute__((visibility("default"))) int PlovAgentCommand(const std::vector<std::string>& args,
                                                                       const std::string& addOnDirectory) {
  const std::string& command = args.front();
  // jobs and agent take no further words; with one they fall through to the usage message.
  if (command == "jobs" && args.size() == 1) return ListJobs();
  if (command == "cancel") return CancelJob(args);
  if (command == "release") return ReleaseJob(args, addOnDirectory);
  if (command == "agent" && args.size() == 1) return RunSessionAgent(addOnDirectory);
  return WrongUsage("okänt eller felaktigt kommando: plovhost " + command);
}

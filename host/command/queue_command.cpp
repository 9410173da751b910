/*
 * Sets up a print queue at the scheduler or reports on an existing one. Both commands read the
 * installed printer description first and end in the same review of the queue's facts, whose
 * faults, not warnings, decide the exit status. Adding goes from parsed arguments to a plan,
 * applies it, then reads the queue back from the scheduler. Wrong usage is answered before the
 * description is read or the scheduler asked.
 */
#include "command/queue_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "plat/standard_options.h"
#include "plat/system.h"
#include "plat/text.h"
#include "queue/queue_admin.h"
#include "queue/queue_review.h"

namespace {

struct AddRequest {
  std::string name, deviceUri;
  bool fax = false;
};

// The description the package installs, in share/ beside the program's bin/,
// in the build tree as once installed.
std::string InstalledPpdPath() {
  const std::filesystem::path self = plat::ToUtf8(plat::GetModuleFileName(nullptr));
  // The ".." is resolved in the text alone: /usr/bin/plovhost gives /usr/share/ppd/plov/plov.ppd.
  return (self.parent_path() / "../share/ppd/plov/plov.ppd").lexically_normal().string();
}

std::optional<std::string> ReadInstalledPpd(const std::string& path, std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  // Only a failure to open counts as unreadable; an empty file comes back as an empty string.
  if (!in) {
    err << "plovhost: den installerade skrivarbeskrivningen " << path << " kan inte läsas\n";
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A device URI names its scheme ("socket://HOST:PORT", "ipp://...", "usb:/...").
bool IsUri(const std::string& text) {
  const std::size_t colon = text.find(':');
  return colon != std::string::npos && colon > 0 && colon + 1 < text.size() &&
         text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == colon;
}

int Usage(std::ostream& err, const std::string& why) {
  err << "plovhost: " << why << "\n" << QueueUsage;
  return plat::UsageStatus;
}

// `error` must be empty on entry, since the closing test takes any text in it as a refusal.
std::optional<AddRequest> ParseAdd(const std::vector<std::string>& args, std::string& error) {
  AddRequest request;
  // Starts at 1 because args[0] is the word "add" itself.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--fax") {
      request.fax = true;
    } else if (args[i] == "--device") {
      if (++i == args.size()) {
        error = "--device behöver enhetens URI";
        return std::nullopt;
      }
      request.deviceUri = args[i];
    } else if (args[i].starts_with("-") || !request.name.empty()) {
      // Also catches a second queue name, not just an unknown flag.
      error = "okänt argument \"" + args[i] + "\"";
      return std::nullopt;
    } else {
      request.name = args[i];
    }
  }
  if (request.name.empty())
    error = "kön saknas";
  else if (request.deviceUri.empty())
    error = "--device URI saknas";
  else if (!IsUri(request.deviceUri))
    error = "\"" + request.deviceUri + "\" är ingen URI (till exempel socket://192.168.1.20:9100)";
  if (!error.empty()) return std::nullopt;
  return request;
}

int Add(const AddRequest& request, std::ostream& out, std::ostream& err) {
  const std::string ppdPath = InstalledPpdPath();
  const std::optional<std::string> ppd = ReadInstalledPpd(ppdPath, err);
  // Stops before anything has been asked of the scheduler.
  if (!ppd) return 1;
  const QueuePlan plan = PlanQueue(request.name, request.deviceUri, request.fax, *ppd);
  std::string scheduler, error;
  bool existed = false;
  if (!AddQueue(plan, scheduler, existed, error)) {
    err << "plovhost: " << error << "\n";
    return 1;
  }
  out << "kön \"" << plan.name << "\" " << (existed ? "ändrades" : "lades till") << " hos utskriftssystemet på "
      << scheduler << (request.fax ? " som faxkö" : "") << ":\n"
      << "  enhet: " << plan.deviceUri << "\n"
      << "  skrivarbeskrivning: " << ppdPath << "\n";
  for (const QueueSetting& setting : plan.settings) {
    // Settings of this kind belong to the plan but are left out of the printed list.
    if (setting.kind != SettingKind::DeviceWrapper) {
      out << "  " << (setting.kind == SettingKind::PpdValue ? "*" : "") << setting.name << ": " << setting.value << " ("
          << setting.why << ")\n";
    }
  }
  out << "  kön är startad och tar emot jobb\n";
  // What keeps the new queue from working (a scheduler without the filter)
  // is said at once.
  const std::optional<QueueFacts> facts = ReadQueueFacts(plan.name, error);
  // From here on a status of 1 doesn't mean the queue is absent: AddQueue has already succeeded
  // and nothing here undoes it.
  if (!facts) {
    err << "plovhost: " << error << "\n";
    return 1;
  }
  int faults = 0;
  for (const QueueFinding& finding : ReviewQueue(plan.name, *facts, *ppd, ppdPath)) {
    // Only faults are shown after an add; warnings are passed over here, and Check lists them.
    if (finding.fault) err << "plovhost: fel: " << finding.text << "\n";
    faults += finding.fault;
  }
  return faults ? 1 : 0;
}

int Check(const std::string& name, std::ostream& out, std::ostream& err) {
  const std::string ppdPath = InstalledPpdPath();
  const std::optional<std::string> ppd = ReadInstalledPpd(ppdPath, err);
  if (!ppd) return 1;
  std::string error;
  const std::optional<QueueFacts> facts = ReadQueueFacts(name, error);
  if (!facts) {
    err << "plovhost: " << error << "\n";
    return 1;
  }
  const std::vector<QueueFinding> findings = ReviewQueue(name, *facts, *ppd, ppdPath);
  int faults = 0;
  for (const QueueFinding& finding : findings) {
    out << (finding.fault ? "fel: " : "varning: ") << finding.text << "\n";
    faults += finding.fault;
  }
  // A finding is either a fault or a warning, so the rest are warnings: 3 findings with 1 fault
  // print "1 fel, 2 varningar" and give status 1. Warnings alone give 0.
  const std::size_t warnings = findings.size() - static_cast<std::size_t>(faults);
  out << "kön \"" << name << "\" hos utskriftssystemet på " << facts->scheduler
      << (facts->ppd && IsFaxQueue(*facts->ppd) ? " (faxkö)" : "") << ": ";
  if (findings.empty())
    out << "i ordning\n";
  else
    out << faults << " fel, " << warnings << (warnings == 1 ? " varning\n" : " varningar\n");
  return faults ? 1 : 0;
}

}  // namespace

int RunQueueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Looked for in every position and before anything else, so "add KÖ --help" prints the help and
  // adds nothing.
  if (std::find(args.begin(), args.end(), "--help") != args.end()) {
    out << QueueUsage << QueueHelp;
    return 0;
  }
  if (args.empty()) return Usage(err, "ange add eller check");
  if (args[0] == "add") {
    std::string error;
    const std::optional<AddRequest> request = ParseAdd(args, error);
    return request ? Add(*request, out, err) : Usage(err, error);
  }
  if (args[0] == "check") {
    if (args.size() != 2 || args[1].starts_with("-")) return Usage(err, "check vill ha en kö och inget mer");
    return Check(args[1], out, err);
  }
  return Usage(err, "okänt kommando \"" + args[0] + "\"");
}

/*
 * Turns the facts read from the scheduler into a list of findings, without contacting the
 * scheduler or changing anything. ReviewQueue first decides from the description whether the queue
 * is for fax, since both the table rows to check and the advice to add the queue again depend on
 * it. It then compares the description, the queue's state and the table's settings, and ends with
 * the scheduler's own configuration. The helpers append to one shared vector, so findings come out
 * in the order of the checks. A problem does not stop the later checks, except where the text they
 * need is absent.
 */
#include "queue/queue_review.h"

#include <strings.h>

#include <algorithm>
#include <sstream>

namespace {

// A missing attribute reads as empty text, so a setting the scheduler does not report is found to
// differ from the table's value.
std::string Attribute(const QueueFacts& facts, const std::string& name) {
  const auto found = facts.attributes.find(name);
  return found == facts.attributes.end() ? std::string() : found->second;
}

// Whether the comma-separated list holds the value.
bool ListHolds(const std::string& list, const std::string& value) {
  // Whole items are compared, without trimming, so a reason that merely contains the wanted word
  // does not match.
  std::istringstream items(list);
  for (std::string item; std::getline(items, item, ',');) {
    if (item == value) return true;
  }
  return false;
}

// The value of a directive at the top of cupsd.conf (outside every
// <Location> and <Policy>), the last one as the scheduler reads it.
std::optional<std::string> Directive(const std::string& config, const char* name) {
  // Depth counts the open sections. With "LogLevel warn", then "<Location />", "LogLevel debug"
  // and "</Location>", the second LogLevel is met at depth 1 and skipped, so the result is "warn".
  std::optional<std::string> value;
  int depth = 0;
  std::istringstream lines(config);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string key, rest;
    if (!(words >> key) || key[0] == '#') continue;
    if (key.starts_with("</")) {
      // Held at 0 so that a stray closing tag does not push the depth below zero and hide the
      // directives after it.
      depth = std::max(0, depth - 1);
    } else if (key[0] == '<') {
      ++depth;
    } else if (depth == 0 && strcasecmp(key.c_str(), name) == 0) {
      // The rest of the line is the value, inner spaces included. A directive with nothing after
      // it gives an empty string, not nothing, so the default is not used in its place.
      std::getline(words >> std::ws, rest);
      value = rest;
    }
  }
  return value;
}

// How the scheduler reads a yes-or-seconds value: "No" (and its kin) and 0 keep nothing.
bool KeepsAnything(const std::string& value) {
  // The whole value is compared, whatever its case: "NO" and "0" give false, while "Yes", "86400"
  // and any unknown word give true.
  for (const char* no : {"no", "off", "false", "disabled", "0"}) {
    if (strcasecmp(value.c_str(), no) == 0) return false;
  }
  return true;
}

// A directive as the scheduler runs with it: "NAME VALUE i cupsd.conf", or
// its default when cupsd.conf has none.
struct InForce {
  std::string value, where;
};

// The second part opens the finding's text, so the reader sees whether the value stands in
// cupsd.conf or is the default. Without a LogLevel line the value is "warn" and the text says
// "LogLevel warn (standard, ...)".
InForce DirectiveInForce(const std::string& config, const char* name, const char* byDefault) {
  const std::optional<std::string> value = Directive(config, name);
  return value ? InForce{*value, std::string(name) + " " + *value + " i cupsd.conf"}
               : InForce{byDefault, std::string(name) + " " + byDefault + " (standard, cupsd.conf anger inget)"};
}

// Everything reported here is a warning, not a fault of the queue. An empty cupsd.conf gives
// three: the defaults 200, 86400 and Yes are reported, but the default LogLevel warn is not.
void ReviewSchedulerConfig(const QueueFacts& facts, std::vector<QueueFinding>& findings) {
  // Without the text the defaults cannot be assumed either, so one warning replaces all the checks
  // below.
  if (!facts.schedulerConfig) {
    findings.push_back(
        {false, "utskriftssystemets inställningar (cupsd.conf) kunde inte läsas: " + facts.schedulerConfigRefusal +
                    "; vad det skriver i sin logg och behåller av "
                    "jobben kunde inte granskas"});
    return;
  }
  const std::string& config = *facts.schedulerConfig;
  const InForce level = DirectiveInForce(config, "LogLevel", "warn");
  // Comparing five characters takes in debug2 as well as debug.
  if (strncasecmp(level.value.c_str(), "debug", 5) == 0) {
    findings.push_back({false, level.where + ": utskriftssystemet skriver varje jobbs val, koden för säker utskrift "
                                             "med, i sin fellogg; sätt LogLevel warn"});
  }
  const InForce debugHistory = DirectiveInForce(config, "LogDebugHistory", "200");
  // atoi gives 0 for text that is not a number, so only a positive count is reported.
  if (std::atoi(debugHistory.value.c_str()) > 0) {
    findings.push_back({false, debugHistory.where + ": för ett jobb som misslyckas skriver utskriftssystemet dess "
                                                    "senaste felsökningsrader, jobbets val och koden för säker "
                                                    "utskrift med, i felloggen även vid LogLevel warn; sätt "
                                                    "LogDebugHistory 0"});
  }
  const InForce files = DirectiveInForce(config, "PreserveJobFiles", "86400");
  if (KeepsAnything(files.value)) {
    findings.push_back({false, files.where + ": utskriftssystemet behåller färdiga jobbs dokument i sin spoolmapp; "
                                             "sätt PreserveJobFiles No"});
  }
  const InForce jobHistory = DirectiveInForce(config, "PreserveJobHistory", "Yes");
  if (KeepsAnything(jobHistory.value)) {
    findings.push_back({false, jobHistory.where + ": utskriftssystemet behåller färdiga jobbs kontrollfiler, med "
                                                  "jobbets val och koden för säker utskrift, i sin spoolmapp; sätt "
                                                  "PreserveJobHistory No"});
  }
}

// What sets the queue up as it should be.
std::string AddAgain(const std::string& name, bool fax) {
  // The device's URI is left as the word URI for the reader to fill in; --fax is kept so that
  // following the advice does not turn a fax queue into a print queue.
  return ": lägg till kön på nytt med plovhost queue add " + name + " --device URI" + (fax ? " --fax" : "");
}

// Checks one row of the table. An attribute can be put right alone with lpadmin, while the
// description and the device's URI are made by PlanQueue, so for those the advice is to add the
// queue again.
void ReviewSetting(const std::string& name, bool fax, const QueueFacts& facts, const QueueSetting& setting,
                   std::vector<QueueFinding>& findings) {
  const std::string why = " (" + std::string(setting.why) + ")";
  const std::string addAgain = AddAgain(name, fax);
  switch (setting.kind) {
    case SettingKind::QueueAttribute: {
      const std::string value = Attribute(facts, setting.name);
      // With the policy at "stop-printer" the text names that value, the wanted "abort-job", the
      // table's reason and the lpadmin command that sets it.
      if (value != setting.value) {
        findings.push_back({true, std::string(setting.name) + " är \"" + value + "\", inte \"" + setting.value + "\"" +
                                      why + ": lpadmin -p " + name + " -o " + setting.name + "=" + setting.value});
      }
      break;
    }
    case SettingKind::PpdValue: {
      // ReviewQueue has already reported the missing description; going on would repeat that fault
      // for each such row.
      if (!facts.ppd) break;
      const std::string value = PpdValueOf(*facts.ppd, setting.name);
      if (value != setting.value) {
        findings.push_back({true, "*" + std::string(setting.name) + " i köns skrivarbeskrivning är \"" + value +
                                      "\", inte \"" + setting.value + "\"" + why + addAgain});
      }
      break;
    }
    case SettingKind::DeviceWrapper: {
      // Only the beginning is compared, since what follows the backend's scheme is the device's
      // own address.
      if (!Attribute(facts, "device-uri").starts_with(setting.name)) {
        findings.push_back({true, "enhetens URI " + Attribute(facts, "device-uri") + " börjar inte med " +
                                      setting.name + why + addAgain});
      }
      break;
    }
  }
}

}  // namespace

// The kind is read from the fax rows of the table, so a new PpdValue row for fax queues becomes a
// further condition here. With the present table the description must say "*DefaultPLOVOutputMode:
// Fax"; another value, or no such line, gives false.
bool IsFaxQueue(const std::string& ppd) {
  for (const QueueSetting& setting : QueueSettings) {
    if (setting.queues == QueueKind::Fax && setting.kind == SettingKind::PpdValue &&
        PpdValueOf(ppd, setting.name) != setting.value) {
      return false;
    }
  }
  return true;
}

std::vector<QueueFinding> ReviewQueue(const std::string& name, const QueueFacts& facts, const std::string& installedPpd,
                                      const std::string& installedPath) {
  std::vector<QueueFinding> findings;
  // A queue without a description counts as a print queue.
  const bool fax = facts.ppd && IsFaxQueue(*facts.ppd);
  const std::string addAgain = AddAgain(name, fax);
  // Bodies are compared, not whole texts, so a queue whose default paper size was changed is still
  // taken to have the installed description.
  if (!facts.ppd) {
    findings.push_back(
        {true, "kön har ingen skrivarbeskrivning (en rå kö), så tilläggen körs inte för dess jobb" + addAgain});
  } else if (DescriptionBody(*facts.ppd) != DescriptionBody(installedPpd)) {
    findings.push_back({true, "köns skrivarbeskrivning är inte den installerade " + installedPath + addAgain});
  }
  const std::string reasons = Attribute(facts, "printer-state-reasons");
  if (ListHolds(reasons, "cups-missing-filter-warning")) {
    findings.push_back({true,
                        "utskriftssystemet hittar inte köns filter plovfilter i sin filtermapp "
                        "(cups-config --serverbin, under filter/): installera paketet plov på nytt"});
  }
  if (ListHolds(reasons, "cups-insecure-filter-warning")) {
    findings.push_back({true,
                        "utskriftssystemet kör inte köns filter plovfilter: filen eller en mapp ovanför den "
                        "kan ändras av andra än root; rätta ägare och rättigheter"});
  }
  // The attributes were stored as text, so the state is a word here and not IPP's number.
  if (Attribute(facts, "printer-state") == "stopped") {
    const std::string message = Attribute(facts, "printer-state-message");
    findings.push_back({true, "kön är stoppad" + (message.empty() ? std::string() : " (" + message + ")") +
                                  ": starta den med cupsenable " + name});
  }
  // A missing attribute is reported as well, since anything but "true" counts as closed.
  if (Attribute(facts, "printer-is-accepting-jobs") != "true") {
    findings.push_back({true, "kön tar inte emot jobb: cupsaccept " + name});
  }
  // Runs after the description check, so a changed cupsFax line, which DescriptionBody leaves out,
  // is caught here by its value.
  for (const QueueSetting& setting : SettingsFor(fax)) ReviewSetting(name, fax, facts, setting, findings);
  if (ListHolds(Attribute(facts, "document-format-supported"), "application/vnd.cups-raw")) {
    findings.push_back({false,
                        "utskriftssystemet tar emot råa jobb till kön (lp -o raw, application/vnd.cups-raw): "
                        "de går förbi filtret och kan bära vilken PJL som helst, en falsk kontostämpel med; "
                        "CUPS kan inte vägra dem för en kö, så låt enheten ta emot jobb bara från "
                        "utskriftsservern (README, Raw jobs)"});
  }
  ReviewSchedulerConfig(facts, findings);
  return findings;
}

/*
 * Builds the plan for a queue from the settings table and edits or compares descriptions as plain
 * lines of text. PlanQueue picks the rows for the kind of queue and works them into copies of the
 * description and the device's URI. Lookup and replacement share FindLine and KeywordLine, so what
 * WithPpdValue writes is what PpdValueOf later reads.
 */
#include "queue/queue_setup.h"

namespace {

// The colon ends the keyword, so a longer keyword that begins the same way does not match.
std::string KeywordLine(std::string_view keyword) { return "*" + std::string(keyword) + ":"; }

// Where the first line that starts with `prefix` starts, or npos.
std::size_t FindLine(std::string_view ppd, std::string_view prefix) {
  // Looks only at the starts of lines, so a keyword mentioned inside a comment line is passed
  // over.
  for (std::size_t at = 0; at < ppd.size();) {
    if (ppd.substr(at, prefix.size()) == prefix) return at;
    const std::size_t end = ppd.find('\n', at);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return std::string_view::npos;
}

std::string_view LineAt(std::string_view ppd, std::size_t at) {
  const std::size_t end = ppd.find('\n', at);
  return ppd.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<QueueSetting> SettingsFor(bool fax) {
  std::vector<QueueSetting> settings;
  for (const QueueSetting& setting : QueueSettings) {
    // For false this takes the rows for print queues, printer-error-policy and cupsFax; for true
    // just DefaultPLOVOutputMode.
    if (setting.queues == QueueKind::Every || (setting.queues == QueueKind::Fax) == fax) settings.push_back(setting);
  }
  return settings;
}

QueuePlan PlanQueue(const std::string& name, const std::string& deviceUri, bool fax, const std::string& installedPpd) {
  QueuePlan plan{name, deviceUri, installedPpd, SettingsFor(fax)};
  for (const QueueSetting& setting : plan.settings) {
    if (setting.kind == SettingKind::PpdValue) plan.ppd = WithPpdValue(plan.ppd, setting.name, setting.value);
    if (setting.kind == SettingKind::DeviceWrapper) plan.deviceUri = setting.name + plan.deviceUri;
  }
  return plan;
}

std::string PpdValueOf(std::string_view ppd, std::string_view keyword) {
  const std::string prefix = KeywordLine(keyword);
  const std::size_t at = FindLine(ppd, prefix);
  if (at == std::string_view::npos) return {};
  return std::string(Trimmed(LineAt(ppd, at).substr(prefix.size())));
}

std::string WithPpdValue(std::string ppd, std::string_view keyword, std::string_view value) {
  const std::string prefix = KeywordLine(keyword);
  const std::size_t at = FindLine(ppd, prefix);
  if (at == std::string::npos) return ppd;
  // The line break is outside the replaced range and stays: "*cupsFax: True" becomes "*cupsFax:
  // False".
  ppd.replace(at, LineAt(ppd, at).size(), prefix + " " + std::string(value));
  return ppd;
}

std::string DescriptionBody(std::string_view ppd) {
  std::string kept;
  for (std::size_t at = 0; at < ppd.size();) {
    const std::string_view line = LineAt(ppd, at);
    bool own = line.starts_with("*Default");
    // Rows of both kinds are left out, so a print queue and a fax queue made from one description
    // have equal bodies.
    for (const QueueSetting& setting : QueueSettings) {
      own = own || (setting.kind == SettingKind::PpdValue && line.starts_with(KeywordLine(setting.name)));
    }
    if (!own) {
      // Trimming makes line endings and outer spaces irrelevant to the comparison.
      kept += Trimmed(line);
      kept += '\n';
    }
    // Past a last line without a break this goes beyond the end, which ends the loop.
    at += line.size() + 1;
  }
  return kept;
}

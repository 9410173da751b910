// What a print queue of the add-ons is set up with: one table, read when a
// queue is added (the settings it gets) and when it is checked (the
// settings it must still have). Each row is for every queue, for print
// queues or for fax queues.
#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class SettingKind {
  QueueAttribute,  // an attribute of the queue at the scheduler (name, value)
  PpdValue,        // a main keyword's value in the queue's description: print dialogs read it
  DeviceWrapper,   // the device's URI behind a backend of ours (name: the backend's scheme with its colon)
};

enum class QueueKind { Every, Print, Fax };

struct QueueSetting {
  SettingKind kind;
  const char* name;
  const char* value;
  const char* why;  // Swedish: what the setting gives
  QueueKind queues;
};

inline constexpr QueueSetting QueueSettings[] = {
    // A queue whose description says fax is a fax to the scheduler, which
    // retries what the device does not take whatever the error policy, and
    // goes on with the next job meanwhile.
    {SettingKind::QueueAttribute, "printer-error-policy", "abort-job",
     "ett jobb som enheten inte tar emot avbryts ensamt, kön går vidare med nästa", QueueKind::Print},
    {SettingKind::PpdValue, "cupsFax", "False", "en skrivare för utskriftssystemet, som följer felpolicyn",
     QueueKind::Print},
    {SettingKind::PpdValue, "DefaultPLOVOutputMode", "Fax", "utskriftsdialogerna föreslår fax", QueueKind::Fax},
};

// The rows that apply to a queue (fax or not).
std::vector<QueueSetting> SettingsFor(bool fax);

// A queue as it is to be added.
struct QueuePlan {
  std::string name, deviceUri;
  std::string ppd;                     // the description's text, with the plan's values in it
  std::vector<QueueSetting> settings;  // what is set, in the table's order
};

QueuePlan PlanQueue(const std::string& name, const std::string& deviceUri, bool fax, const std::string& installedPpd);

// The value of the description's main keyword ("*KEYWORD: VALUE"), empty
// when it has none.
std::string PpdValueOf(std::string_view ppd, std::string_view keyword);
// The description with that value; unchanged when it has no such line.
std::string WithPpdValue(std::string ppd, std::string_view keyword, std::string_view value);
// The description without the lines a queue may have of its own: its
// defaults and the table's values. Two descriptions that differ only there
// are the same description.
std::string DescriptionBody(std::string_view ppd);

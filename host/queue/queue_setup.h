// What a print queue of the add-ons is set up with: one table, read when a
// queue is added (the settings it gets) and when it is checked (the
// settings it must still have). A fax queue gets the table's fax rows too.
#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class SettingKind {
  QueueAttribute,  // an attribute of the queue at the scheduler (name, value)
  PpdDefault,      // the default choice in the queue's description (keyword, choice): print dialogs read it
  DeviceWrapper,   // the device's URI behind a backend of ours (name: the backend's scheme with its colon)
};

struct QueueSetting {
  SettingKind kind;
  const char* name;
  const char* value;
  const char* why;  // Swedish: what the setting gives
  bool faxOnly;
};

inline constexpr QueueSetting QueueSettings[] = {
    {SettingKind::QueueAttribute, "printer-error-policy", "abort-job",
     "ett jobb som inte går att skriva ut avbryts ensamt, kön går vidare med nästa", false},
    {SettingKind::PpdDefault, "PLOVOutputMode", "Fax", "utskriftsdialogerna föreslår fax", true},
};

// The rows that apply to a queue (fax or not).
std::vector<QueueSetting> SettingsFor(bool fax);

// A queue as it is to be added.
struct QueuePlan {
  std::string name, deviceUri;
  std::string ppd;                     // the description's text, with the plan's defaults in it
  std::vector<QueueSetting> settings;  // what is set, in the table's order
};

QueuePlan PlanQueue(const std::string& name, const std::string& deviceUri, bool fax, const std::string& installedPpd);

// The description's default for the keyword ("*DefaultKEYWORD: CHOICE"),
// empty when it has none.
std::string PpdDefaultOf(std::string_view ppd, std::string_view keyword);
// The description with that default set; unchanged when it has no such line.
std::string WithPpdDefault(std::string ppd, std::string_view keyword, std::string_view choice);
// The description without its default lines: two descriptions that differ
// only in their defaults are the same description.
std::string WithoutPpdDefaults(std::string_view ppd);
